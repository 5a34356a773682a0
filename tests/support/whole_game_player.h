// A seeded player for whole games: from the title it starts a new game in one era with a
// random kingdom, and on every turn of its own uses random enabled commands with random rows
// (attacks from random cities with random teams included), answers offers at random, defends
// when attacked, saves and loads now and then through the system menu, and ends the turn. It
// clicks the real screens of the scripted backend at the places the game tests; the game's
// own generator is reseeded from the same seed after start-up, so a seed replays a game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "flow/steps.h"
#include "interface/geometry.h"
#include "support/computer_turn_player.h"
#include "support/temp_folder.h"

namespace testsupport {

struct WholeGameOptions {
    int era = 1;  // 1 to 4
    uint32_t seed = 1;
    int maxMonths = 240;           // the game stops this many months after its start (or twice as
                                   // many played, loads replaying some)
    long framesPerMonth = 400000;  // budgets of one month; using one up is a stall
    double secondsPerMonth = 4 * 3600.0;
    // Called once at the first frame of the player's first turn (a test may set the world).
    std::function<void()> atFirstTurn;
    // Called at every frame before the players act on it (a recorder watching the game).
    std::function<void()> eachFrame;
    // Told every choice the players make, in words ("command 4", "row 2", "yes").
    std::function<void(const std::string&)> note;
};

struct WholeGameReport {
    enum class End { Unfinished, Won, Lost, TimeUp } end = End::Unfinished;
    int months = 0;        // months of play from the first turn
    int monthsPlayed = 0;  // changes of month seen, replays after a load included
    long frames = 0;
    int commands = 0, attacks = 0, battles = 0, defences = 0, saves = 0, loads = 0;
    // Broken invariants (with the month), runtime error reports and stalls; empty when sound.
    std::vector<std::string> problems;
    // Where the frames went: by the step running (its number), and those with a box up.
    long framesInStep[32] = {};
    long framesWithBox = 0;
};

const char* EndName(WholeGameReport::End end);

class WholeGamePlayer {
public:
    explicit WholeGamePlayer(const WholeGameOptions& options);

    // Acts on the frame just copied; throws GameOver once the game is over or time is up.
    void Frame();
    struct GameOver {};

    WholeGameReport& Report() { return report_; }
    // The last dialog (its number) or message (1000 + its number) shown, 0 none.
    int LastBox() const { return cpu_.Boxes().empty() ? 0 : cpu_.Boxes().back(); }

private:
    struct Target {
        int x, y;
        bool right = false;
        std::string what = "";  // the choice in words, for the note; empty for closing a box
    };

    int Roll(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool Chance(int percent) { return Roll(1, 100) <= percent; }
    void Press(const Target& t);
    void PressIn(const Rect& r, const std::string& what);  // somewhere inside r, drawn at random
    void PressMiddle(const Rect& r, const std::string& what);  // the middle of r
    int Box() const;
    void TrackMonth();
    void Decide();
    void ChooseKingdom();
    void MainScreen();
    void InCommand();
    void AddListTargets(std::vector<Target>& rows, std::vector<Target>& others) const;
    void AddAttackTargets(std::vector<Target>& rows, std::vector<Target>& others) const;
    void Finish(WholeGameReport::End end);
    void TakeShots();

    WholeGameOptions options_;
    std::mt19937 rng_;
    ComputerTurnPlayer cpu_;
    WholeGameReport report_;
    bool releasePending_ = false;
    Target pressed_{0, 0};
    bool reseeded_ = false, started_ = false, kingdomPicked_ = false, won_ = false,
         endingHeld_ = false;
    int kingdomPos_ = 0;
    int startYear_ = 0, startMonth_ = 0, checkedMonth_ = -1;
    int turnYear_ = 0, turnMonth_ = 0, actionsThisTurn_ = 0;
    int command_ = 0;  // the command running, 0 none
    long commandFrames_ = 0;
    bool teamSent_ = false;
    int sysItem_ = 0;  // the system menu item asked for: 2 save, 3 load
    Step lastStep_ = Step::None;
    bool windowActed_ = false;    // the save or load window has had its press
    std::set<std::string> shot_;  // the screens saved
};

// Plays one game in `programFolder` with a fresh scripted backend; the report's problems
// hold every runtime error report and a stall, beside the broken invariants.
WholeGameReport PlayWholeGame(const std::string& programFolder, const WholeGameOptions& options);

}  // namespace testsupport
