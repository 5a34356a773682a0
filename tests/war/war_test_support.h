// A scripted player for the attack command and the battles: it closes every dialog and
// message (recording their numbers), picks fighters, stops the action bar at a chosen offset
// from the zone, and clicks through the pickers and the team window by a list of actions.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"

namespace wartest {

// A click outside the battle: on the map picks or in the team window.
struct Action {
    int x, y;
    bool right = false;  // the right button instead of the left
    int holdFrames = 1;  // frames the button stays down
};

// A dialog or message as it opened, with the round it belongs to.
struct Box {
    char kind;  // 'D' dialog, 'M' message
    int id;
    int stat;  // ContestStat when it opened
    int k;     // 3 * (ContestStat - 1) + ContestTopic when it opened
};

// Thrown from a frame hook to end a run early.
struct Stop {};

class Driver {
public:
    Driver();

    // Ways the player plays; each may be replaced by a test.
    std::function<int(int round)> stopOffset = [](int) { return 3; };  // icon x - zone x
    std::function<int(int pairing)> fighterRow = [](int) { return 1; };
    std::function<void()> extra;  // runs first in every frame
    std::deque<Action> actions;   // clicks outside the battle, in order

    std::vector<Box> boxes;
    std::vector<std::vector<int>> iconXs;  // per round: the icon's x in each frame of the bar
    int rounds = 0, pairings = 0;

    // Numbers opened as "D44", "M70"...; contest numbers folded into "Dstat" (44-46),
    // "Dtopic" (47-55), "Matk" and "Mdef" (46-63), so a sequence does not depend on the draws.
    std::vector<std::string> Sequence() const;
    // Every folded number matches the round it was opened in.
    ::testing::AssertionResult ContestNumbersMatch() const;

private:
    void Frame();
    void Press(int x, int y, bool right, int hold);

    bool pending_ = false;  // a press is down: release it in the next frame
    int holdLeft_ = 0;
    int px_ = 0, py_ = 0;
    Box open_{};
    Box lastClosed_{};
    bool inList_ = false, inBar_ = false, barPressed_ = false;
};

// A fresh scripted run with no pictures: kingdom 1 is the player's.
//   cities 1 (kingdom 1), 2 (kingdom 2), 3 (nobody); 1 borders 2 and 3. Boxes on the map in a
//   row at y 120-140.
//   GeSha 1 king of 1, 3 4 5 of 1; GeSha 2 king of 2, 6 of 2. All adult, Hp 100.
void FreshWorld();

// Map positions of cities 1-3.
int CityX(int c);
constexpr int kCityY = 130;

// Where to click row r (1-10) of the team window.
constexpr int RowY(int r) { return 238 + 19 * (r - 1) + 9; }
constexpr int kRowX = 300;

// Actions reaching the team window: start city 1, the target.
void PickCities(Driver& d, int target);

// Every error report raised in the run, as a failure.
void ExpectNoErrors();

}  // namespace wartest
