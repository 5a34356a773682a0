#include "war/war_test_support.h"

#include "support/fresh_run.h"

namespace wartest {

namespace {

constexpr int kNeutralX = 790, kNeutralY = 5;  // a press here does nothing on any screen
constexpr int kStopX = 400, kStopY = 526;

}  // namespace

Driver::Driver() {
    script::on_frame([this](long) { Frame(); });
}

void Driver::Press(int x, int y, bool right, int hold) {
    script::mouse(x, y, !right, right);
    pending_ = true;
    holdLeft_ = hold;
    px_ = x;
    py_ = y;
}

void Driver::Frame() {
    if (extra) extra();

    if (pending_) {
        if (inBar_) iconXs.back().push_back(G.FightIconX);
        if (--holdLeft_ > 0) return;
        script::mouse(px_, py_, false, false);
        pending_ = false;
        if (open_.kind != 0) {
            lastClosed_ = open_;
            open_ = {};
            if (lastClosed_.kind == 'D' && lastClosed_.id >= 44 && lastClosed_.id <= 46) inList_ = true;
            if (lastClosed_.kind == 'D' && lastClosed_.id >= 47 && lastClosed_.id <= 55) {
                inBar_ = true;
                barPressed_ = false;
                iconXs.emplace_back();
            }
        } else if (inBar_ && barPressed_) {
            inBar_ = false;
            ++rounds;
        }
        return;
    }

    if (G.DialogId != 0 || G.MsgBoxId != 0) {
        const bool dialog = G.DialogId != 0;
        open_ = {dialog ? 'D' : 'M', dialog ? G.DialogId : G.MsgBoxId, G.ContestStat,
                 3 * (G.ContestStat - 1) + G.ContestTopic};
        boxes.push_back(open_);
        Press(kNeutralX, kNeutralY, false, 1);
        return;
    }

    if (inList_) {
        inList_ = false;
        const int row = fighterRow(pairings++);
        Press(kRowX, 285 + 19 * row + 9, false, 1);
        return;
    }

    if (inBar_) {
        iconXs.back().push_back(G.FightIconX);
        // Stop so that the icon lands on zone + offset: the press is seen one step later.
        int target = G.SweetZoneX + stopOffset(rounds);
        while (target < 297) target += 150;
        while (target > 446) target -= 150;
        const int pressAt = target == 297 ? 446 : target - 1;
        if (G.FightIconX == pressAt) {
            Press(kStopX, kStopY, false, 1);
            barPressed_ = true;
        }
        return;
    }

    if (actions.empty()) return;
    const Action a = actions.front();
    actions.pop_front();
    Press(a.x, a.y, a.right, a.holdFrames);
}

std::vector<std::string> Driver::Sequence() const {
    std::vector<std::string> out;
    for (const Box& b : boxes) {
        std::string s(1, b.kind);
        if (b.kind == 'D' && b.id >= 44 && b.id <= 46) s += "stat";
        else if (b.kind == 'D' && b.id >= 47 && b.id <= 55) s += "topic";
        else if (b.kind == 'M' && b.id >= 46 && b.id <= 63) s += b.id % 2 == 0 ? "atk" : "def";
        else s += std::to_string(b.id);
        out.push_back(s);
    }
    return out;
}

::testing::AssertionResult Driver::ContestNumbersMatch() const {
    for (const Box& b : boxes) {
        int want = b.id;
        if (b.kind == 'D' && b.id >= 44 && b.id <= 46) want = 43 + b.stat;
        else if (b.kind == 'D' && b.id >= 47 && b.id <= 55) want = 46 + b.k;
        else if (b.kind == 'M' && b.id >= 46 && b.id <= 63) want = (b.id % 2 == 0 ? 44 : 45) + 2 * b.k;
        if (want != b.id)
            return ::testing::AssertionFailure() << b.kind << b.id << " opened with ContestStat " << b.stat
                                                 << ", k " << b.k;
    }
    return ::testing::AssertionSuccess();
}

int CityX(int c) { return 110 + 40 * (c - 1); }

void FreshWorld() {
    testsupport::FreshRun();
    script::set_frame_limit(30000);
    script::set_time_limit(1200);

    G.PlayerKingdom = 1;
    G.TurnKingdom = 1;
    G.PlayerKing = 1;
    G.Year = 1620;
    G.Month = 3;
    G.Season = 1;
    for (int c = 1; c <= 3; ++c) {
        CityRecord& r = G.City[c];
        r.HitX1 = static_cast<Int>(CityX(c) - 10);
        r.HitX2 = static_cast<Int>(CityX(c) + 10);
        r.HitY1 = kCityY - 10;
        r.HitY2 = kCityY + 10;
        r.Value = 100;
    }
    G.City[1].Owner = 1;
    G.City[2].Owner = 2;
    G.City[1].Neighbour[1] = 2;
    G.City[1].Neighbour[2] = 3;
    G.City[2].Neighbour[1] = 1;
    G.City[3].Neighbour[1] = 1;

    for (int k = 1; k <= 2; ++k) {
        KingdomRecord& r = G.Kingdom[k];
        r.King = static_cast<Int>(k);
        r.Alive = 1;
        r.CityCount = 1;
        r.Money = 2000;
    }
    G.Kingdom[1].GeShaCount = 4;
    G.Kingdom[2].GeShaCount = 2;
    const int kingdomOf[] = {0, 1, 2, 1, 1, 1, 2};
    for (int g = 1; g <= 6; ++g) {
        GeShaRecord& r = G.GeSha[g];
        r.Kingdom = static_cast<Int>(kingdomOf[g]);
        r.IdKind = g <= 2 ? 1 : 2;
        r.Age = 30;
        r.Adult = 1;
        r.Met = 1;
        r.City = static_cast<Int>(kingdomOf[g]);
        r.Loyalty = 60;
        r.Hp = 100;
        for (int a = 1; a <= 3; ++a) r.Ability[a] = 50;
    }
    G.CmdEnabled[4] = 1;
}

void PickCities(Driver& d, int target) {
    d.actions.push_back({CityX(1), kCityY});
    d.actions.push_back({CityX(target), kCityY});
}

void ExpectNoErrors() {
    for (const auto& e : script::errors()) ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
}

}  // namespace wartest
