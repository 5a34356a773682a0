// A player for scripted runs who keeps the game going month after month: closes every message
// and dialog, answers the yes/no questions of the computer kingdoms at random from a seed, and
// ends each of the player's own turns (command 12, then yes). Tests give it goals through
// OnPlayerTurn and queue their own presses with Press and Then.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace testsupport {

class MonthPlayer {
public:
    explicit MonthPlayer(uint32_t seed = 1);

    // Call once per page copy (from script::on_frame).
    void Frame();

    // Calendar changes seen since the first frame, and the player's turns begun.
    int Months() const { return months_; }
    int PlayerTurns() const { return playerTurns_; }
    int QuestionsAnswered() const { return answered_; }

    // Called on an idle frame of the player's own turn, before the turn would be ended; true
    // when the test took over this frame (it queued its own presses or threw to end the run).
    std::function<bool()> OnPlayerTurn;
    // Called first on every frame; true when the test handled the frame itself.
    std::function<bool()> BeforeFrame;
    // Called when a computer kingdom's turn keeps drawing without a message or dialog, that
    // is, waits for the player; true when the test answered. Otherwise the player answers
    // yes or no at random, as to the meeting and alliance questions.
    std::function<bool()> OnComputerTurnWait;

    // The left button down at (x, y) from the next poll, up again one page copy later.
    void Press(int x, int y);
    // Runs `action` at a later page copy, after everything queued before it.
    void Then(std::function<void()> action);
    bool Busy() const { return !queue_.empty(); }

private:
    void CountCalendar();
    void Decide();

    std::mt19937 rng_;
    std::deque<std::function<void()>> queue_;
    int months_ = 0;
    int playerTurns_ = 0;
    int answered_ = 0;
    int lastYear_ = 0, lastMonth_ = 0;
    bool calendarSeen_ = false;
    bool inPlayerTurn_ = false;
    int idleFrames_ = 0;
};

}  // namespace testsupport
