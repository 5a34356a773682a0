#include "war/war_test_support.h"

namespace wartest {

namespace {

Built g_built{};

constexpr int kNeutralX = 790, kNeutralY = 5;  // a press here does nothing on any screen
constexpr int kStopX = 400, kStopY = 526;

bool Attackable(int c) {
    const Int owner = G.City[c].Owner;
    const Int ally = G.Kingdom[G.TurnKingdom].Ally;
    return owner == 0 || (owner != G.TurnKingdom && (ally == 0 || owner != ally));
}

int CityUnderPointer() {
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& r = G.City[c];
        if (G.MouseX >= r.HitX1 && G.MouseX <= r.HitX2 && G.MouseY >= r.HitY1 && G.MouseY <= r.HitY2) return c;
    }
    return 0;
}

int EmulatedStart() {
    const int c = CityUnderPointer();
    if (c == 0 || G.City[c].Owner != G.TurnKingdom) return 0;
    for (int n = 1; n <= 6; ++n) {
        const int nb = G.City[c].Neighbour[n];
        if (nb != 0 && Attackable(nb)) return c;
    }
    return 0;
}

int EmulatedTarget() {
    const int c = CityUnderPointer();
    if (c == 0 || G.StartCity < 1 || G.StartCity > kCities) return 0;
    for (int n = 1; n <= 6; ++n)
        if (G.City[G.StartCity].Neighbour[n] == c && Attackable(c)) return c;
    return 0;
}

bool In(int x1, int y1, int x2, int y2) {
    return G.MouseX >= x1 && G.MouseX <= x2 && G.MouseY >= y1 && G.MouseY <= y2;
}

}  // namespace

Built DetectBuilt() {
    Built b{};
    G.StartCity = 99;
    PickStartPoint();
    b.startPick = G.StartCity != 99;
    G.StartCity = 1;
    G.TargetCity = 99;
    PickAtkPoint();
    b.targetPick = G.TargetCity != 99;
    G.HoverOn = 1;
    G.ListSel = 99;
    G.ListCount = 0;
    DrawAttackTeamWin();
    b.teamWindow = G.ListSel != 99;
    G.ListCount = 99;
    DrawAttackTeamList();
    b.teamList = G.ListCount != 99;
    G.StartCity = G.TargetCity = 0;
    G.HoverOn = G.ListSel = G.ListCount = 0;
    return b;
}

Driver::Driver() {
    g_built = DetectBuilt();
    script::on_frame([this](long) { Frame(); });
}

void Driver::Press(int x, int y, bool right, int hold) {
    script::mouse(x, y, !right, right);
    pending_ = true;
    holdLeft_ = hold;
    px_ = x;
    py_ = y;
}

void Driver::Emulate(Screen screen) {
    switch (screen) {
    case Screen::StartPick:
        if (g_built.startPick) return;
        PollMouse();
        G.StartCity = static_cast<Int>(EmulatedStart());
        return;
    case Screen::TargetPick:
        if (g_built.targetPick) return;
        PollMouse();
        G.TargetCity = static_cast<Int>(EmulatedTarget());
        return;
    case Screen::TeamWindow:
        if (g_built.teamWindow) return;
        PollMouse();
        if (G.HoverOn != 1) return;
        G.ListSel = 0;
        for (int k = 0; k <= 9; ++k)
            if (G.ListCount >= k + 1 && In(51, 238 + 19 * k, 731, 256 + 19 * k)) G.ListSel = static_cast<Int>(G.ListFirst + k);
        return;
    case Screen::FighterList: {
        if (g_built.teamList) return;
        const Table<Int, 3>& team = G.AtkKingdom == G.PlayerKingdom ? G.AtkTeam : G.DefTeam;
        G.ListCount = 0;
        for (int s = 1; s <= 3; ++s)
            if (team[s] >= 1 && team[s] <= kGeSha && G.GeSha[team[s]].Hp >= 1) ++G.ListCount;
        if (G.HoverOn != 1) return;
        G.ListSel = 0;
        for (int r = 1; r <= 3; ++r)
            if (G.ListCount >= r && In(51, 285 + 19 * r, 731, 303 + 19 * r)) G.ListSel = static_cast<Int>(r);
        return;
    }
    case Screen::None:
        return;
    }
}

void Driver::Frame() {
    if (extra) extra();

    if (pending_) {
        Emulate(pendingScreen_);
        if (inBar_) iconXs.back().push_back(G.FightIconX);
        if (--holdLeft_ > 0) return;
        script::mouse(px_, py_, false, false);
        pending_ = false;
        pendingScreen_ = Screen::None;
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
                 3 * (G.ContestStat - 1) + G.ContestTopic, quiet_};
        quiet_ = 0;
        boxes.push_back(open_);
        Press(kNeutralX, kNeutralY, false, 1);
        return;
    }

    ++quiet_;
    if (inList_) {
        inList_ = false;
        const int row = fighterRow(pairings++);
        Press(kRowX, 285 + 19 * row + 9, false, 1);
        pendingScreen_ = Screen::FighterList;
        Emulate(Screen::FighterList);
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
    Emulate(actions.front().screen);
    const Action a = actions.front();
    actions.pop_front();
    Press(a.x, a.y, a.right, a.holdFrames);
    pendingScreen_ = a.screen;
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

bool Driver::FadeInShown() const {
    for (const Box& b : boxes)
        if (b.kind == 'M' && b.id == 69) return true;
    return false;
}

bool Driver::FadeOutShown() const {
    for (size_t i = 1; i < boxes.size(); ++i) {
        const Box& before = boxes[i - 1];
        if (before.kind == 'M' && (before.id == 70 || before.id == 71)) return boxes[i].quietBefore > 50;
    }
    return false;
}

int CityX(int c) { return 110 + 40 * (c - 1); }

void FreshWorld() {
    script::install(TOL_BUILD_DIR);
    script::set_frame_limit(30000);
    script::set_time_limit(1200);
    ClearGameState();
    G.ScreenImage = rt_screen_create();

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
    d.actions.push_back({Screen::StartPick, CityX(1), kCityY});
    d.actions.push_back({Screen::TargetPick, CityX(target), kCityY});
}

void ExpectNoErrors() {
    for (const auto& e : script::errors()) ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
}

}  // namespace wartest
