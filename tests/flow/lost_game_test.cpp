// A whole game in which the player only ends his turns and defends when attacked, clumsily:
// the computer kingdoms act month after month until one takes his last city, and the game
// goes through the lost-game screens to the start menu. The world's rules hold throughout.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "flow/cpu_fixture.h"
#include "support/shots.h"

namespace {

using testsupport::ComputerTurnPlayer;

// Local to this file and distinct from flowtest::RunDone; TurnEnder throws it from the frame hook
// to end RunSteps, and the test catches it.
struct RunDone {};

// Far beyond the months this seed needs; a game still going then has gone wrong.
constexpr int kMonthCap = 240;

// The first living kingdom with a single city that borders another living kingdom's city.
int ExposedKingdom() {
    // Kingdoms are scanned in number order, so the lowest-numbered match wins; 0 means none was
    // found, which the test asserts against.
    for (int k = 1; k <= kKingdoms; ++k) {
        if (G.Kingdom[k].Alive != 1 || G.Kingdom[k].CityCount != 1) continue;
        for (int c = 1; c <= kCities; ++c) {
            if (G.City[c].Owner != k) continue;
            // Each city has six neighbour slots; a 0 slot is empty, and a neighbour owned by 0 is
            // unowned, so neither makes the kingdom exposed.
            for (int j = 1; j <= 6; ++j) {
                const int n = G.City[c].Neighbour[j];
                if (n != 0 && G.City[n].Owner != 0 && G.City[n].Owner != k) return k;
            }
        }
    }
    return 0;
}

// Frame hook for the lost game: each frame it tracks month changes and screenshots, lets the
// computer-turn answerer act first, then plays queued actions one per frame, closes any open box,
// and otherwise ends the player's turn.
class TurnEnder {
public:
    explicit TurnEnder(ComputerTurnPlayer& cpu) : cpu_(cpu) {}

    void Frame() {
        // Reaching the start menu means the lost-game screens are over; the shot is saved before
        // the throw ends the run.
        if (CurrentStep == Step::StartMenuLoop) {
            testsupport::SaveShot("lost-start-menu");
            throw RunDone{};
        }
        CheckMonth();
        Shots();
        // When the answerer handled this frame, nothing else is sent and the queue waits for a
        // later frame.
        if (cpu_.Frame()) return;
        if (!queue_.empty()) {
            auto a = queue_.front();
            queue_.pop_front();
            a();
            return;
        }
        // A press at 790,5 closes whatever message or dialog is up; Press queues the release for
        // the next frame.
        if (G.DialogId != 0 || G.MsgBoxId != 0) {
            Press(790, 5);
            return;
        }
        // Only the player's own turn is ended; the three queued steps are played on three
        // successive frames.
        if (CurrentStep == Step::PlayerLoop && G.TurnKingdom == G.PlayerKingdom) {
            // Button 12 held, then yes in the question it opens.
            queue_.push_back([] { script::mouse(640, 560, true); });
            queue_.push_back([] { script::mouse(372, 324, true); });
            queue_.push_back([] { script::mouse(372, 324, false); });
        }
    }

    int months = 0;
    std::vector<std::string> broken;

private:
    // The press goes out now and the release is queued, so each click spans two frames.
    void Press(int x, int y) {
        script::mouse(x, y, true);
        queue_.push_back([x, y] { script::mouse(x, y, false); });
    }

    // Months are counted as Year*12+Month, e.g. 1620/12 gives 19452 and 1621/1 gives 19453, one
    // month apart; the first month seen only sets lastMonth_. Invariants are checked once per new
    // month, each failure kept with its date.
    void CheckMonth() {
        const int month = static_cast<int>(G.Year) * 12 + G.Month;
        if (month == lastMonth_) return;
        if (lastMonth_ != 0) ++months;
        lastMonth_ = month;
        // Passing the cap ends the run early, leaving months above kMonthCap, which the test then
        // reports.
        if (months > kMonthCap) throw RunDone{};
        for (const auto& b : testsupport::BrokenInvariants())
            broken.push_back(std::to_string(static_cast<int>(G.Year)) + "/" +
                             std::to_string(G.Month) + " " + b);
    }

    // The first showing of each screen worth looking at.
    void Shots() {
        // once saves a shot at most one time per name, on the first frame its condition holds.
        const auto once = [this](bool when, const char* name) {
            if (!when || taken_.count(name)) return;
            taken_.insert(name);
            testsupport::SaveShot(name);
        };
        const bool none = G.DialogId == 0 && G.MsgBoxId == 0;
        // The answerer's most recent box record, or 0 before it has recorded any.
        const int last = cpu_.Boxes().empty() ? 0 : cpu_.Boxes().back();
        once(none && last == 57 && CurrentStep == Step::ComputerTurn, "meeting-question");
        once(none && last == 38 && CurrentStep == Step::ComputerTurn, "alliance-question");
        once(G.DialogId == 58, "defence-dialog");
        once(none && last == 58 && G.PickCount == 1, "defence-window");
        once(none && last >= 44 && last <= 46 && CurrentStep == Step::ComputerTurn,
             "defence-fighter-list");
        once(none && last >= 47 && last <= 55 && CurrentStep == Step::ComputerTurn,
             "defence-action-bar");
        once(G.MsgBoxId == 75 && CurrentStep == Step::ComputerTurn &&
                 G.DefKingdom == G.PlayerKingdom,
             "lost-fall");
        once(G.MsgBoxId == 81, "lost-game-over");
        // ++fadeFrames_ stands last in the &&, so it counts only GameOver frames with no box up;
        // the shot is taken on the twentieth of them.
        once(CurrentStep == Step::GameOver && none && ++fadeFrames_ == 20, "lost-fade");
    }

    ComputerTurnPlayer& cpu_;
    std::deque<std::function<void()>> queue_;
    std::set<std::string> taken_;
    // 0 stands for no month seen yet.
    int lastMonth_ = 0;
    int fadeFrames_ = 0;
};

TEST(LostGame, PlayerWhoOnlyEndsTurnsIsConqueredAndReturnsToTheStartMenu) {
    script::install(TOL_BUILD_DIR);
    script::set_frame_limit(1500000);
    script::set_time_limit(40000);
    StartUp();
    LoadFixedPictures();
    G.Era = 1;
    LoadEraData();
    // A kingdom with one city next to a living rival, so losing that single city leaves it with
    // none.
    const int player = ExposedKingdom();
    ASSERT_NE(player, 0);
    G.PlayerKingdom = static_cast<Int>(player);
    EXPECT_TRUE(testsupport::BrokenInvariants().empty());

    ComputerTurnPlayer::Options o;
    o.aim = ComputerTurnPlayer::Aim::AtOnce;
    ComputerTurnPlayer cpu(o);
    TurnEnder ender(cpu);
    // The hook runs every frame; a RunDone thrown from it leaves RunSteps and is caught below.
    script::on_frame([&](long) { ender.Frame(); });
    // Starting at NewGame skips the title and menus, since the era, its data and the player's
    // kingdom are already set above.
    NextStep = Step::NewGame;
    try {
        RunSteps();
    } catch (const RunDone&) {}

    EXPECT_EQ(CurrentStep, Step::StartMenuLoop);
    EXPECT_GE(cpu.Defences(), 1);
    EXPECT_EQ(G.Kingdom[player].Alive, 0);
    EXPECT_EQ(G.Kingdom[player].CityCount, 0);
    ASSERT_GE(cpu.Boxes().size(), 2u);
    EXPECT_EQ(cpu.Boxes()[cpu.Boxes().size() - 2], 1075);
    EXPECT_EQ(cpu.Boxes().back(), 1081);
    EXPECT_GE(ender.months, 1);
    EXPECT_LE(ender.months, kMonthCap);
    // Each invariant broken in any month becomes its own failure, labelled with its year and
    // month.
    for (const auto& b : ender.broken) ADD_FAILURE() << b;
    cputest::ExpectCleanRun();
    std::printf("lost after %d months and %d defences\n", ender.months, cpu.Defences());
}

}  // namespace
