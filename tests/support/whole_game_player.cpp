/*
 * Plays one seeded game from the title to its end by clicking the scripted backend's screens.
 * PlayWholeGame installs the backend, hooks Frame to every frame and runs the game until Finish
 * throws GameOver or the backend reports a stall or an end. Each Frame first releases the previous
 * press. It then tracks the month for invariants and budgets, lets the computer-turn player act,
 * and otherwise calls Decide. Decide routes by the current step to the kingdom choice, the main
 * screen, a command's windows, the system menu or the save and load windows. All random choices
 * come from one generator seeded from the options.
 */
#include "support/whole_game_player.h"

#include <algorithm>
#include <cstdlib>

#include "commands/geometry.h"
#include "flow/steps.h"
#include "interface/geometry.h"
#include "platform/runtime.h"
#include "platform/scripted.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/invariants.h"
#include "support/shots.h"
#include "war/geometry.h"

namespace testsupport {

namespace {

// Any press leaves the title.
constexpr int kTitleX = 600, kTitleY = 100;

int MidX(const Rect& r) { return (r.x1 + r.x2) / 2; }
int MidY(const Rect& r) { return (r.y1 + r.y2) / 2; }
// A rectangle with x2 below x1 marks a button a window lacks; AddListTargets uses this to tell
// which windows have a confirmation.
bool Empty(const Rect& r) { return r.x2 < r.x1; }
// Keeps 0 and numbers past kCities from indexing G.City.
bool IsCity(int c) { return c >= 1 && c <= kCities; }

// The list windows each command runs, in no particular order.
std::vector<const ui::ListWindow*> CommandWindows(int command) {
    // Command 4 gets its targets from AddAttackTargets. Any other command missing here offers no
    // list targets, so InCommand presses nothing while it runs.
    switch (command) {
        case 1: return {&geo::kCmd1GeShaWin, &geo::kCmd1CityWin};
        case 2: return {&geo::kCmd2KingdomWin};
        case 3: return {&geo::kCmd3KingdomWin};
        case 6: return {&geo::kCmd6GeShaWin};
        case 7: return {&geo::kCmd7GeShaWin};
        case 8: return {&geo::kCmd8GeShaWin};
        case 9: return {&geo::kCmd9GeShaWin};
        case 10: return {&geo::kCmd10GeShaWin};
        case 11: return {&geo::kCmd11CityWin};
        default: return {};
    }
}

// A city the kingdom whose turn it is may strike: not its own, not its ally's.
bool Attackable(int c) {
    const int tk = G.TurnKingdom;
    const int owner = G.City[c].Owner;
    const int ally = G.Kingdom[tk].Ally;
    // An ally of 0 means none. For example, kingdom 1 with ally 3 may strike cities owned by 2 or
    // unowned (owner 0), but not cities owned by 1 or 3.
    return owner != tk && (ally == 0 || owner != ally);
}

}  // namespace

const char* EndName(WholeGameReport::End end) {
    switch (end) {
        case WholeGameReport::End::Won: return "won";
        case WholeGameReport::End::Lost: return "lost";
        case WholeGameReport::End::TimeUp: return "time up";
        default: return "unfinished";
    }
}

// The lambda runs during member initialisation. options_ and rng_ are declared before cpu_, so
// both are already set when it reads options_.note and rolls zoneWaits.
WholeGamePlayer::WholeGamePlayer(const WholeGameOptions& options)
    : options_(options), rng_(options.seed), cpu_([this] {
          ComputerTurnPlayer::Options o;
          o.roll = [this](int a, int b) { return Roll(a, b); };
          // How good a hand at the action bar this player is, for the whole game.
          o.zoneWaits = Roll(5, 95);
          o.note = options_.note;
          return o;
      }()) {}

// Only the press goes out here; Frame releases the button at the same point on the next frame, so
// each click spans two frames. Presses with an empty `what` are not noted.
void WholeGamePlayer::Press(const Target& t) {
    if (!t.what.empty() && options_.note) options_.note(t.what);
    script::mouse(t.x, t.y, !t.right, t.right);
    pressed_ = t;
    releasePending_ = true;
}

void WholeGamePlayer::PressIn(const Rect& r, const std::string& what) {
    // Roll includes both ends, so the edges of r can be hit too.
    Press({Roll(r.x1, r.x2), Roll(r.y1, r.y2), false, what});
}
void WholeGamePlayer::PressMiddle(const Rect& r, const std::string& what) {
    Press({MidX(r), MidY(r), false, what});
}

int WholeGamePlayer::Box() const {
    // A dialog wins over a message. Messages are shifted by 1000 so the two kinds never clash
    // while dialog numbers stay below 1000; for example, message 44 reads as 1044.
    return G.DialogId != 0 ? G.DialogId : G.MsgBoxId != 0 ? 1000 + G.MsgBoxId : 0;
}

// The invariants hold at every change of month, and each month has budgets of its own.
void WholeGamePlayer::TrackMonth() {
    if (!started_) return;
    // Months since the first turn: a start in year 10, month 11 and a current year 11, month 2
    // give 12 + 2 - 11 = 3.
    const int months = (static_cast<int>(G.Year) - startYear_) * 12 + G.Month - startMonth_;
    if (months == checkedMonth_) return;
    // The first call only moves checkedMonth_ off -1. Later, every change counts, including going
    // back to an earlier month after a load.
    if (checkedMonth_ >= 0) ++report_.monthsPlayed;
    checkedMonth_ = months;
    // months keeps the furthest month reached, even after a load goes back.
    report_.months = std::max(report_.months, months);
    script::set_frame_limit(options_.framesPerMonth);
    script::set_time_limit(options_.secondsPerMonth);
    for (const std::string& broken : BrokenInvariants())
        report_.problems.push_back("month " + std::to_string(months) + ": " + broken);
}

void WholeGamePlayer::Finish(WholeGameReport::End end) {
    report_.end = end;
    // The throw unwinds through RunGame to PlayWholeGame, which catches GameOver and returns the
    // report.
    report_.frames = script::frames();
    for (const std::string& broken : BrokenInvariants())
        report_.problems.push_back("at the end: " + broken);
    throw GameOver{};
}

void WholeGamePlayer::Frame() {
    if (options_.eachFrame) options_.eachFrame();
    const int step = static_cast<int>(CurrentStep);
    // framesInStep has 32 slots; a step numbered outside 0 to 31 is not counted.
    if (step >= 0 && step < 32) ++report_.framesInStep[step];
    if (Box() != 0) ++report_.framesWithBox;
    // Clearing this at each change of step gives every opening of a save or load window exactly
    // one press.
    if (CurrentStep != lastStep_) windowActed_ = false;
    lastStep_ = CurrentStep;
    // A releasing frame does nothing else, so the next press comes one frame later at the
    // earliest.
    if (releasePending_) {
        releasePending_ = false;
        script::mouse(pressed_.x, pressed_.y);
        return;
    }
    TrackMonth();
    report_.defences = cpu_.Defences();
    // Message 44 is seen on many frames; teamSent_ makes it count once per attack command. An
    // unowned target is taken without a battle, so no battle is counted for it.
    if (command_ == 4 && !teamSent_ && Box() == 1044) {
        // The team is sent: a battle follows unless the city is unowned.
        teamSent_ = true;
        cpu_.PlayerBattle(true);
        if (G.City[G.TargetCity].Owner != 0) ++report_.battles;
    }
    const bool mainScreen = CurrentStep == Step::PlayerLoop && NextStep == Step::None &&
                            G.TurnKingdom == G.PlayerKingdom;
    // The player's battle runs inside his turn; the taking of the last city goes straight on
    // to the ending.
    if (CurrentStep != Step::PlayerLoop && !cpu_.Busy()) cpu_.PlayerBattle(false);
    if (mainScreen && !cpu_.Busy()) {
        cpu_.PlayerBattle(false);
        // Loads may replay months: twice the months in all ends the game as well.
        const bool timeUp =
            checkedMonth_ >= options_.maxMonths || report_.monthsPlayed >= 2 * options_.maxMonths;
        // Waiting for no box keeps a message from being cut off.
        if (started_ && timeUp && Box() == 0) Finish(WholeGameReport::End::TimeUp);
    }
    TakeShots();
    // While cpu_ handles the frame, the player decides nothing.
    if (cpu_.Frame()) return;
    Decide();
}

// With TOL_SHOTS set, the first frame of a few screens of each game, for a person to look at.
void WholeGamePlayer::TakeShots() {
    if (!std::getenv("TOL_SHOTS")) return;
    const int box = Box();
    std::string name;
    if (CurrentStep == Step::PlayerLoop && NextStep == Step::None && started_)
        name = "first-turn";
    else if (box == 1044)
        name = "attack-sent";
    else if (box == 58)
        name = "defence";
    else if (box >= 47 && box <= 55)
        name = "round";
    else if (box == 1090 || box == 1081)
        name = box == 1090 ? "ending" : "game-over";
    // insert fails for a name already saved, so each screen is shot once per game.
    if (name.empty() || !shot_.insert(name).second) return;
    SaveShot("game-e" + std::to_string(options_.era) + "-s" + std::to_string(options_.seed) + "-" +
             name);
}

void WholeGamePlayer::Decide() {
    const int box = Box();
    if (CurrentStep == Step::Ending) {
        won_ = true;
        // After the last message the ending waits for a button without showing frames: the
        // button is held from here until the start menu.
        if (box == 0 && !endingHeld_ && !cpu_.Boxes().empty() && cpu_.Boxes().back() == 1090) {
            endingHeld_ = true;
            script::mouse(400, 300, true);
            return;
        }
    }
    if (box != 0) {
        Press({790, 5});  // any press closes a message or a dialog
        return;
    }
    switch (CurrentStep) {
        case Step::Title:
            // Reseeding on the first title frame, after start-up, makes the game's randomness
            // follow options_.seed.
            if (!reseeded_) {
                reseeded_ = true;
                rt_randomize(static_cast<double>(options_.seed));
            }
            if (G.BlinkAlpha == 40 && G.BlinkDir == 0) Press({kTitleX, kTitleY});
            return;
        case Step::StartMenuLoop:
            // Reaching the start menu after the first turn means the game is over: won if the
            // ending was seen, lost otherwise. Finish throws, so the new-game press serves only
            // the first visit.
            if (started_) {
                if (endingHeld_) script::mouse(400, 300);
                Finish(won_ ? WholeGameReport::End::Won : WholeGameReport::End::Lost);
            }
            PressMiddle(geo::kNewGameItem, "new game");
            return;
        case Step::EraChoice:
            // The clamp keeps the index within 1 to 4, but the note shows the era as given.
            PressMiddle(geo::kEraButtons[std::clamp(options_.era, 1, 4)].area,
                        "era " + std::to_string(options_.era));
            return;
        case Step::KingdomChoice: ChooseKingdom(); return;
        case Step::PlayerLoop:
            if (G.TurnKingdom != G.PlayerKingdom) return;
            // Month zero is fixed on the first frame of the player's own turn. atFirstTurn runs
            // before the first TrackMonth, so a world set by a test is checked at month 0.
            if (!started_) {
                started_ = true;
                startYear_ = static_cast<int>(G.Year);
                startMonth_ = G.Month;
                if (options_.atFirstTurn) options_.atFirstTurn();
                TrackMonth();
            }
            if (NextStep == Step::None) {
                command_ = 0;
                MainScreen();
            } else if (NextStep == Step::TurnFrame) {
                // The end-turn question: mostly yes.
                Press(Chance(90) ? Target{MidX(geo::kYes), MidY(geo::kYes), false, "end turn yes"}
                                 : Target{MidX(geo::kNo), MidY(geo::kNo), false, "end turn no"});
            } else {
                InCommand();
            }
            return;
        case Step::SystemMenu:
            // MainScreen sets sysItem_ before opening the menu. It is pressed once and reset, so a
            // menu that comes back is left with the right button.
            if (sysItem_ == 0) {
                Press({MidX(geo::SysMenuItem(1)), MidY(geo::SysMenuItem(1)), true,
                       "leave menu"});  // the right button leaves the menu
                return;
            }
            PressMiddle(geo::SysMenuItem(sysItem_), sysItem_ == 2 ? "menu save" : "menu load");
            sysItem_ = 0;
            return;
        case Step::SaveWindow:
            // One press; the frames after it are the save's own.
            if (windowActed_) return;
            windowActed_ = true;
            if (Chance(10)) {
                PressMiddle(geo::kSlotCancel, "cancel");
            } else {
                ++report_.saves;
                // Slots run from 1 to 5.
                const int slot = 1 + Roll(0, 4);
                PressMiddle(geo::SlotRow(slot), "save slot " + std::to_string(slot));
            }
            return;
        case Step::LoadWindowInGame: {
            if (windowActed_) return;
            windowActed_ = true;
            std::vector<int> used;
            // A slot whose year is 0 counts as empty and is never loaded.
            for (int k = 1; k <= 5; ++k)
                if (G.SaveSlotInfo[k].Year != 0) used.push_back(k);
            if (used.empty() || Chance(10)) {
                PressMiddle(geo::kSlotCancel, "cancel");
            } else {
                ++report_.loads;
                const int slot = used[Roll(0, static_cast<int>(used.size()) - 1)];
                PressMiddle(geo::SlotRow(slot), "load slot " + std::to_string(slot));
            }
            return;
        }
        case Step::InfoMenu:
        case Step::QuitConfirm:
            // Never asked for; leave at once.
            Press({MidX(geo::kNo), MidY(geo::kNo), CurrentStep == Step::InfoMenu, "leave"});
            return;
        default: return;
    }
}

void WholeGamePlayer::ChooseKingdom() {
    // Yes is pressed only after a row was pressed, once the game holds a player kingdom and
    // nothing is hovered.
    if (G.HoverOn == 0 && G.PlayerKingdom != 0 && kingdomPicked_) {
        PressMiddle(geo::kYes, "yes");
        return;
    }
    if (G.ListCount == 0) return;
    // The position is drawn once over the whole list and is 1-based. Rows past ListLast are
    // scrolled to one press at a time. Box takes the place among the shown rows: position 12 with
    // ListFirst 3 is Box(9).
    if (kingdomPos_ == 0) kingdomPos_ = Roll(1, G.ListCount);
    if (kingdomPos_ > G.ListLast) {
        PressMiddle(geo::kKingdomChoiceWin.Down(), "kingdom down");
        return;
    }
    kingdomPicked_ = true;
    PressMiddle(geo::kKingdomChoiceWin.Box(kingdomPos_ - G.ListFirst),
                "kingdom row " + std::to_string(kingdomPos_));
}

// The in-game screen of the player's turn: a command, the system menu or the end of the turn.
void WholeGamePlayer::MainScreen() {
    // A new month starts a new turn's count of main-screen visits.
    if (G.Year != turnYear_ || G.Month != turnMonth_) {
        turnYear_ = static_cast<int>(G.Year);
        turnMonth_ = G.Month;
        actionsThisTurn_ = 0;
    }
    ++actionsThisTurn_;
    // There is a 3% chance of the system menu; 60% of those save (item 2), the rest load (item 3).
    if (Chance(3)) {
        sysItem_ = Chance(60) ? 2 : 3;
        PressIn(geo::kSysButton, "system menu");
        return;
    }
    std::vector<int> usable;
    for (int i = 1; i <= 11; ++i)
        if (G.CmdEnabled[i] == 1 && G.CmdDone[i] == 0) usable.push_back(i);
    // Button 12 ends the turn. It is forced after eight visits in one month or when no command is
    // usable, and otherwise chosen 15% of the time.
    int button = 12;
    if (!usable.empty() && actionsThisTurn_ <= 8 && !Chance(15))
        button = usable[Roll(0, static_cast<int>(usable.size()) - 1)];
    if (button != 12) {
        command_ = button;
        commandFrames_ = 0;
        teamSent_ = false;
        ++report_.commands;
        if (button == 4) ++report_.attacks;
    }
    PressIn(geo::CmdButton(button),
            button == 12 ? "end turn" : "command " + std::to_string(button));
}

void WholeGamePlayer::AddListTargets(std::vector<Target>& rows, std::vector<Target>& others) const {
    // Which window is up is not checked: targets from every window of the command are offered.
    for (const ui::ListWindow* w : CommandWindows(command_)) {
        // At most ten rows are shown, so rows past ListCount or past ten are never offered.
        const int shown = std::min<int>(G.ListCount, 10);
        for (int k = 0; k < shown; ++k)
            rows.push_back(
                {MidX(w->Box(k)), MidY(w->Box(k)), false, "row " + std::to_string(k + 1)});
        others.push_back({MidX(w->cancel), MidY(w->cancel), false, "cancel"});
        if (!Empty(w->confirm)) {
            // Study windows: the confirmation as often as a row.
            for (int n = 0; n < 3; ++n)
                rows.push_back({MidX(w->confirm), MidY(w->confirm), false, "confirm"});
        }
        if (w->arrows) {
            others.push_back({MidX(w->Up()), MidY(w->Up()), false, "up"});
            others.push_back({MidX(w->Down()), MidY(w->Down()), false, "down"});
        }
    }
}

// The attack's map pickers and team window share the frames: targets of both are offered.
void WholeGamePlayer::AddAttackTargets(std::vector<Target>& rows,
                                       std::vector<Target>& others) const {
    auto city = [](int c) {
        const CityRecord& r = G.City[c];
        return Target{(r.HitX1 + r.HitX2) / 2, (r.HitY1 + r.HitY2) / 2, false,
                      "city " + std::to_string(c)};
    };
    for (int c = 1; c <= kCities; ++c) {
        // Start picks are own cities with at least one attackable neighbour, each added once.
        if (G.City[c].Owner != G.TurnKingdom) continue;
        for (int j = 1; j <= 6; ++j) {
            const int n = G.City[c].Neighbour[j];
            if (IsCity(n) && Attackable(n)) {
                rows.push_back(city(c));
                break;
            }
        }
    }
    // Once a start city is set, each of its attackable neighbours is added twice, weighing target
    // picks above the rest.
    if (IsCity(G.StartCity)) {
        for (int j = 1; j <= 6; ++j) {
            const int n = G.City[G.StartCity].Neighbour[j];
            if (IsCity(n) && Attackable(n)) {
                rows.push_back(city(n));
                rows.push_back(city(n));
            }
        }
    }
    const ui::ListWindow& team = geo::kAttackTeamWin;
    // team.rows caps the rows offered to those the window shows.
    const int shown = std::min<int>(G.ListCount, team.rows);
    for (int k = 0; k < shown; ++k)
        rows.push_back(
            {MidX(team.Box(k)), MidY(team.Box(k)), false, "team row " + std::to_string(k + 1)});
    for (int n = 0; n < 2; ++n)
        rows.push_back({MidX(team.confirm), MidY(team.confirm), false, "ok"});
    others.push_back({MidX(team.cancel), MidY(team.cancel), false, "cancel"});
    others.push_back({MidX(team.Up()), MidY(team.Up()), false, "team up"});
    others.push_back({MidX(team.Down()), MidY(team.Down()), false, "team down"});
    others.push_back({400, 300, true, "back"});  // the right button steps back on the map
}

// A frame of a command's own windows with no box up.
void WholeGamePlayer::InCommand() {
    ++commandFrames_;
    std::vector<Target> rows, others;
    if (command_ == 4)
        AddAttackTargets(rows, others);
    else
        AddListTargets(rows, others);
    if (rows.empty() && others.empty()) return;
    // A command that has run long is left by its cancel buttons.
    if (commandFrames_ > 600 && !others.empty()) {
        Press(others[Roll(0, static_cast<int>(others.size()) - 1)]);
        return;
    }
    // A row is chosen 85% of the time when both lists have targets.
    const bool row = !rows.empty() && (others.empty() || Chance(85));
    const std::vector<Target>& from = row ? rows : others;
    Press(from[Roll(0, static_cast<int>(from.size()) - 1)]);
}

WholeGameReport PlayWholeGame(const std::string& programFolder, const WholeGameOptions& options) {
    script::install(programFolder);
    script::set_frame_limit(options.framesPerMonth);
    script::set_time_limit(options.secondsPerMonth);
    WholeGamePlayer player(options);
    // The player is driven from inside RunGame through this hook. It is cleared before returning,
    // so the destroyed player is never called.
    script::on_frame([&](long) { player.Frame(); });
    WholeGameReport& report = player.Report();
    try {
        RunGame();
        // A game always leaves by an exception, so a normal return from RunGame counts as a
        // problem.
        report.problems.push_back("the program ended");
    } catch (const WholeGamePlayer::GameOver&) {
    } catch (const script::Stalled& e) {
        report.problems.push_back("month " + std::to_string(report.months) + ": stalled in step " +
                                  std::to_string(static_cast<int>(CurrentStep)) + " after box " +
                                  std::to_string(player.LastBox()) + ": " + e.what());
    } catch (const script::ProgramEnded& e) {
        report.problems.push_back(std::string("the program ended: ") + e.what());
    }
    script::on_frame(nullptr);
    report.frames = script::frames();
    // Runtime error reports are added whatever way the game ended.
    for (const auto& e : script::errors())
        report.problems.push_back("error " + std::to_string(e.number) + " " + e.message + " at " +
                                  e.line);
    return report;
}

}  // namespace testsupport
