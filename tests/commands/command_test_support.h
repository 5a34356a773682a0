// A scripted player for the player's commands: it presses a command button on the in-game
// screen, answers every dialog and message with a click, makes the presses a test lists in the
// command's windows, and records the numbers of the dialogs and messages shown.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/geometry.h"
#include "flow/steps.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"

namespace cmdtest {

// The parts written one after another: Str("M2:", 9) is "M2:9".
template <class... T>
std::string Str(const T&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// A clean scripted run with no pictures, and a small world:
// - kingdom 1 (the player's, king GeSha 1 in city 1) owns cities 1 and 2; kingdom 2 (king 2)
//   owns city 3, kingdom 3 (king 3) city 4; city 5 has no owner. Every kingdom has 1000 money.
// - city 1 borders 2, 3 and 5; city 3 borders 1 and 4.
// - GeSha 4 and 5 are retainers of kingdom 1 in city 1; GeSha 6 is a child of kingdom 1;
//   GeSha 7 is free, adult and met, in city 5; GeSha 8 is free, adult and not met, in city 2.
// - It is the player's turn in month 3 of 1620, its notice already shown.
void SmallWorld();

// The game's own pictures and era 1, for frames a person looks at: the player has the kingdom
// with the most members.
void RealWorld();

// Where to press command button i on the in-game screen.
int ButtonX(int i);
int ButtonY(int i);

// Sets the generator so that the next draws, taken as whole numbers in the given ranges, pass
// `want`; returns the seed used.
using Ranges = std::vector<std::pair<int, int>>;
double SeedRolls(const Ranges& ranges, const std::function<bool(const std::vector<int>&)>& want);
// The same for draws wanted exactly.
double SeedRolls(const Ranges& ranges, const std::vector<int>& exactly);

class Player {
public:
    Player();
    ~Player();

    // Script, in order. Button runs on the in-game screen, Press and PressRow in a command's
    // windows, Do and Shot on whichever screen comes next.
    void Button(int i);
    void Press(int x, int y, int holdFrames = 1);
    void PressIn(const Rect& r, int holdFrames = 1);
    // A press on list position `pos` of window w (it must be on show).
    void PressRow(const ui::ListWindow& w, int pos, int holdFrames = 1);
    // The pointer rests on list position `pos` of window w, without a press.
    void PointAtRow(const ui::ListWindow& w, int pos);
    void Do(std::function<void()> action);
    void Shot(const std::string& name);

    // Runs the player's frame until the script is done and the in-game screen is back.
    void Run();

    // The dialogs ("D7") and messages ("M6") shown, in order; a message that prints a number
    // has it after a colon ("M2:9"), and one that names a studying GeSha has her after an @.
    std::vector<std::string> shown;
    // Called at the first frame of each dialog or message, with its entry of `shown`.
    std::function<void(const std::string&)> onBox;
    // Set when the script stopped before it was done.
    std::string failure;

private:
    enum class Where { Main, Command, Any };
    struct Act {
        Where where;
        std::function<void()> run;
    };
    void Frame();
    void AtRow(const ui::ListWindow& w, int pos, int holdFrames);
    void Record();
    std::string Label() const;

    std::deque<Act> acts_;
    long frame_ = 0, lastAct_ = -10, holdUntil_ = 0;
    int idle_ = 0;
    int lastId_ = 0;
    double lastTime_ = -1;
};

// The Ids a list table holds, up to its first empty entry.
template <int Hi>
std::vector<int> ListIds(const Table<ListEntry, Hi>& list) {
    std::vector<int> ids;
    for (int i = 1; i <= Hi && list[i].Id != 0; ++i) ids.push_back(list[i].Id);
    return ids;
}

// Every test of the commands ends with no runtime error report.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override { SmallWorld(); }
    void TearDown() override {
        for (const auto& e : script::errors())
            ADD_FAILURE() << "error " << e.number << " " << e.message << " at " << e.line;
    }
};

}  // namespace cmdtest
