/*
 * A scripted player driven from the frame hook of the scripted run. Each frame it runs the test's
 * extra hook, then finishes a held press. Otherwise it records and closes any open dialog or
 * message with a neutral click, picks a fighter row after a stat dialog, or stops the action bar
 * at the chosen offset. With none of these pending, it replays the next queued action. Closing a
 * stat dialog (44-46) leads to a list pick, and closing a topic dialog (47-55) starts a bar round.
 * FreshWorld builds a small three-city world, and PickCities queues the map clicks that reach the
 * team window.
 */
#include "war/war_test_support.h"

#include "support/fresh_run.h"
#include "support/small_world.h"

namespace wartest {

namespace {

constexpr int kNeutralX = 790, kNeutralY = 5;  // a press here does nothing on any screen
constexpr int kStopX = 400, kStopY = 526;

}  // namespace

// The hook captures this, so the Driver must outlive every frame of the run.
Driver::Driver() {
    script::on_frame([this](long) { Frame(); });
}

// The left button goes down unless right is set; Frame releases it after hold frames.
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
        // A hold of 1 releases in the very next frame, since 1 - 1 is 0.
        if (--holdLeft_ > 0) return;
        script::mouse(px_, py_, false, false);
        pending_ = false;
        // The released press closed a box, and the box's number decides what follows.
        if (open_.kind != 0) {
            lastClosed_ = open_;
            open_ = {};
            if (lastClosed_.kind == 'D' && lastClosed_.id >= 44 && lastClosed_.id <= 46)
                inList_ = true;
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
        // k folds stat and topic together: stat 2, topic 3 gives k 6.
        open_ = {dialog ? 'D' : 'M', dialog ? G.DialogId : G.MsgBoxId, G.ContestStat,
                 3 * (G.ContestStat - 1) + G.ContestTopic};
        boxes.push_back(open_);
        Press(kNeutralX, kNeutralY, false, 1);
        return;
    }

    if (inList_) {
        inList_ = false;
        // The row is asked for this pairing's number before it is counted. Row 1 is clicked at y
        // 313.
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
        // The icon runs over 297-446 and is seen one step late, so the press comes one step early.
        // The step before 297 is 446: zone 445 plus offset 3 is 448, which wraps to 298, pressed
        // at 297.
        const int pressAt = target == 297 ? 446 : target - 1;
        if (G.FightIconX == pressAt) {
            Press(kStopX, kStopY, false, 1);
            barPressed_ = true;
        }
        return;
    }

    // Queued actions are used only when no box, list or bar is waiting.
    if (actions.empty()) return;
    const Action a = actions.front();
    actions.pop_front();
    Press(a.x, a.y, a.right, a.holdFrames);
}

std::vector<std::string> Driver::Sequence() const {
    std::vector<std::string> out;
    for (const Box& b : boxes) {
        std::string s(1, b.kind);
        if (b.kind == 'D' && b.id >= 44 && b.id <= 46)
            s += "stat";
        else if (b.kind == 'D' && b.id >= 47 && b.id <= 55)
            s += "topic";
        else if (b.kind == 'M' && b.id >= 46 && b.id <= 63)
            s += b.id % 2 == 0 ? "atk" : "def";
        else
            s += std::to_string(b.id);
        out.push_back(s);
    }
    return out;
}

::testing::AssertionResult Driver::ContestNumbersMatch() const {
    for (const Box& b : boxes) {
        // Stat dialogs expect 43 + stat (stat 2 gives 45) and topic dialogs 46 + k. Messages
        // expect 44 + 2k or 45 + 2k, so k 1 gives 46 and 47.
        int want = b.id;
        if (b.kind == 'D' && b.id >= 44 && b.id <= 46)
            want = 43 + b.stat;
        else if (b.kind == 'D' && b.id >= 47 && b.id <= 55)
            want = 46 + b.k;
        else if (b.kind == 'M' && b.id >= 46 && b.id <= 63)
            want = (b.id % 2 == 0 ? 44 : 45) + 2 * b.k;
        if (want != b.id)
            return ::testing::AssertionFailure()
                   << b.kind << b.id << " opened with ContestStat " << b.stat << ", k " << b.k;
    }
    return ::testing::AssertionSuccess();
}

// Cities 1-3 sit at x 110, 150 and 190.
int CityX(int c) { return 110 + 40 * (c - 1); }

void FreshWorld() {
    testsupport::FreshRun();
    script::set_frame_limit(30000);
    script::set_time_limit(1200);

    testsupport::World w;
    w.Date(1620, 3, 1).Player(1).Turn(1);
    for (int c = 1; c <= 3; ++c)
        w.City(c, c <= 2 ? c : 0, 100)
            .Box(c, CityX(c) - 10, kCityY - 10, CityX(c) + 10, kCityY + 10);
    w.Border(1, {2, 3}).Border(2, {1}).Border(3, {1});
    w.Kingdom(1, 2000).Kingdom(2, 2000);
    // Entry 0 pads the table so that GeSha g reads index g.
    const int kingdomOf[] = {0, 1, 2, 1, 1, 1, 2};
    for (int g = 1; g <= 6; ++g) {
        GeShaRecord& r = w.GeSha(g, kingdomOf[g], g <= 2 ? 1 : 2, kingdomOf[g], 30);
        r.Met = 1;
        r.Loyalty = 60;
        w.Abilities(g, 50);
    }
    w.Count();
    G.CmdEnabled[4] = 1;
}

void PickCities(Driver& d, int target) {
    d.actions.push_back({CityX(1), kCityY});
    d.actions.push_back({CityX(target), kCityY});
}

void ExpectNoErrors() {
    for (const auto& e : script::errors())
        ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
}

}  // namespace wartest
