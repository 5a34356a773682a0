// A player for scripted runs who keeps the game going month after month: closes every message
// and dialog, leaves the computer kingdoms' turns to a ComputerTurnPlayer (questions answered
// as the seed decides, defences fought), and ends each of the player's own turns (command 12,
// then yes). Tests give it goals through
// OnPlayerTurn and queue their own presses with Press and Then.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

#include "support/computer_turn_player.h"

namespace testsupport {

class MonthPlayer {
public:
    explicit MonthPlayer(uint32_t seed = 1);

    // Call once per page copy (from script::on_frame).
    void Frame();

    // Calendar changes seen since the first frame, and the player's turns begun.
    int Months() const { return months_; }
    int PlayerTurns() const { return playerTurns_; }
    const ComputerTurnPlayer& ComputerTurns() const { return cpu_; }

    // Called on an idle frame of the player's own turn, before the turn would be ended; true
    // when the test took over this frame (it queued its own presses or threw to end the run).
    std::function<bool()> OnPlayerTurn;
    // Called first on every frame; true when the test handled the frame itself.
    std::function<bool()> BeforeFrame;

    // The left button down at (x, y) from the next poll, up again one page copy later.
    void Press(int x, int y);
    // Runs `action` at a later page copy, after everything queued before it.
    void Then(std::function<void()> action);
    bool Busy() const { return !queue_.empty(); }

private:
    void CountCalendar();
    void Decide();

    std::mt19937 rng_;
    ComputerTurnPlayer cpu_;
    std::deque<std::function<void()>> queue_;
    int months_ = 0;
    int playerTurns_ = 0;
    int lastYear_ = 0, lastMonth_ = 0;
    bool calendarSeen_ = false;
    bool inPlayerTurn_ = false;
};

}  // namespace testsupport
