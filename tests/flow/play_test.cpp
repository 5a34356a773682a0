// One scripted player clicks through the real screens from the title: a new game in each of
// the four eras with a different kingdom, two in-game years of turns in each, back to the title
// through the system menu between games, and quitting at the end.
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "flow/flow_test_support.h"
#include "support/computer_turn_player.h"

namespace {

// One game to play: era and listPos are inputs; the other fields start at 0 and are filled in
// during play, with kingdom 0 meaning the first turn has not been reached yet.
struct Game {
    int era, listPos;  // the era button and the kingdom list position to choose
    int kingdom = 0, startYear = 0, startMonth = 0, endYear = 0, endMonth = 0, notices = 0;
};

// Frame hook that walks the games in order through the phases; Decide advances a phase only on the
// screen it expects, so the many frames spent on one screen send no second input.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::vector<Game>& games) : games_(games) {
        // Screenshots are saved only when TOL_SHOTS names a folder; otherwise Shot queues nothing.
        if (const char* dir = std::getenv("TOL_SHOTS")) shots_ = dir;
    }

    void Frame() {
        // Notices are counted before anything else, so a notice is seen even on frames the
        // answerer handles.
        CountNotices();
        // Offers and defences of the computer turns are answered by the shared answerer.
        if (cpu_.Frame()) return;
        // Queued actions run one per frame, ahead of any new decision.
        if (!queue_.empty()) {
            Action a = queue_.front();
            queue_.pop_front();
            a();
            return;
        }
        Decide();
    }

private:
    using Action = std::function<void()>;
    enum class Phase { Start, Era, Kingdom, Confirm, Play, Leave, Done };

    Game& Current() { return games_[index_]; }

    void Press(int x, int y) {
        script::mouse(x, y, true);
        queue_.push_back([x, y] { script::mouse(x, y, false); });
    }
    void Shot(const std::string& name) {
        if (!shots_.empty())
            queue_.push_back([this, name] { script::save_png(shots_ + "/" + name + ".png"); });
    }
    void Wait(int frames) {
        // Empty actions delay whatever is queued after them by that many frames.
        for (int i = 0; i < frames; ++i) queue_.push_back([] {});
    }

    // Counts rising edges of MsgBoxId 41 during Play, so a notice held up for many frames counts
    // once.
    void CountNotices() {
        const bool up = G.MsgBoxId == 41;
        if (up && !noticeUp_ && phase_ == Phase::Play) ++Current().notices;
        noticeUp_ = up;
    }

    // Months since the game's first turn, e.g. a start of 1625/10 and a date of 1627/10 give
    // 2*12+10-10 = 24.
    int MonthsPlayed() {
        return (static_cast<int>(G.Year) - Current().startYear) * 12 + G.Month -
               Current().startMonth;
    }

    void Decide() {
        if (G.MsgBoxId != 0 || G.DialogId != 0) {
            Press(790, 5);  // any press closes a message or a dialog
            return;
        }
        const std::string tag = std::to_string(Current().era);
        switch (CurrentStep) {
            case Step::Title:
                // The title press is queued only at one point of the blink, alpha 40 with BlinkDir
                // 0, after the shot.
                if (G.BlinkAlpha == 40 && G.BlinkDir == 0) {
                    Shot("title");
                    queue_.push_back([this] { Press(600, 100); });
                }
                return;
            case Step::StartMenuLoop:
                if (phase_ != Phase::Start) return;
                phase_ = Phase::Era;
                Shot("start-menu-" + tag);
                queue_.push_back([this] { Press(400, 290); });
                return;
            case Step::EraChoice: {
                if (phase_ != Phase::Era) return;
                phase_ = Phase::Kingdom;
                // Indexed by era, entry 0 unused. The pointer is moved first and two frames pass,
                // so the hovered era shows on the shot before the press.
                static constexpr int kButtonY[] = {0, 100, 180, 250, 330};
                const int y = kButtonY[Current().era];
                script::mouse(100, y);
                Wait(2);
                Shot("era-" + tag);
                queue_.push_back([this, y] { Press(100, y); });
                return;
            }
            case Step::KingdomChoice:
                if (phase_ == Phase::Kingdom)
                    ChooseKingdom();
                else if (phase_ == Phase::Confirm) {
                    phase_ = Phase::Play;
                    Press(372, 324);
                }
                return;
            case Step::PlayerLoop:
                if (G.TurnKingdom != G.PlayerKingdom) return;
                if (phase_ == Phase::Play)
                    PlayTurn();
                else if (phase_ == Phase::Leave)
                    Press(220, 157);  // Sys
                return;
            case Step::SystemMenu:
                if (phase_ != Phase::Leave) return;
                // The system menu is answered twice: first an item is chosen, then yes in its
                // question, after which NextGame moves to the following game.
                if (!menuItemChosen_) {
                    menuItemChosen_ = true;
                    // The last game quits instead of going back; the QuitConfirm case then answers
                    // yes.
                    if (LastGame()) {
                        phase_ = Phase::Done;
                        Press(240, 243);  // quit
                    } else {
                        Press(240, 180);  // back to the title
                    }
                } else {
                    Press(372, 324);  // yes
                    NextGame();
                }
                return;
            case Step::QuitConfirm:
                if (phase_ == Phase::Done) Press(372, 324);
                return;
            default: return;
        }
    }

    void ChooseKingdom() {
        // listPos is clamped to the list length; a row below the shown window makes the down arrow
        // be pressed, and the next decision tries again.
        const int pos = std::min<int>(Current().listPos, G.ListCount);
        if (G.ListCount == 0) return;
        if (pos > G.ListLast) {
            Press(640, 255);  // down arrow
            return;
        }
        phase_ = Phase::Confirm;
        // Rows are 19 pixels apart from y 89, counted from the first shown row, e.g. position 12
        // with ListFirst 3 gives 89+19*9 = 260.
        const int y = 89 + 19 * (pos - G.ListFirst);
        script::mouse(300, y);
        Wait(2);
        Shot("kingdom-" + std::to_string(Current().era));
        queue_.push_back([this, y] { Press(300, y); });
    }

    void PlayTurn() {
        Game& g = Current();
        if (g.kingdom == 0) {
            g.kingdom = G.PlayerKingdom;
            g.startYear = static_cast<int>(G.Year);
            g.startMonth = G.Month;
            Shot("first-turn-" + std::to_string(g.era));
        }
        // After 24 months the phase becomes Leave, so the next player turn presses Sys instead of
        // ending the turn.
        if (MonthsPlayed() >= 24) {
            g.endYear = static_cast<int>(G.Year);
            g.endMonth = G.Month;
            phase_ = Phase::Leave;
            menuItemChosen_ = false;
            return;
        }
        // Button 12 held, then yes in the question it opens.
        queue_.push_back([] { script::mouse(640, 560, true); });
        queue_.push_back([] { script::mouse(372, 324, true); });
        queue_.push_back([] { script::mouse(372, 324, false); });
    }

    bool LastGame() const { return index_ + 1 == games_.size(); }
    void NextGame() {
        ++index_;
        phase_ = Phase::Start;
    }

    std::vector<Game>& games_;
    size_t index_ = 0;
    Phase phase_ = Phase::Start;
    bool menuItemChosen_ = false;
    bool noticeUp_ = false;
    std::deque<Action> queue_;
    std::string shots_;
    testsupport::ComputerTurnPlayer cpu_;
};

TEST(Play, FourErasTwoYearsEach) {
    script::install(TOL_BUILD_DIR);
    script::set_frame_limit(400000);
    script::set_time_limit(10000);

    // Each game has its own era and list position; the test then requires four different kingdoms.
    std::vector<Game> games = {{1, 1}, {2, 4}, {3, 7}, {4, 12}};
    ScriptedPlayer player(games);
    script::on_frame([&](long) { player.Frame(); });
    // The run goes from the title until the final quit ends the program, which the scripted
    // platform reports by throwing ProgramEnded.
    EXPECT_THROW(RunGame(), script::ProgramEnded);

    for (const auto& e : script::errors())
        ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
    std::set<int> kingdoms;
    for (const Game& g : games) {
        SCOPED_TRACE("era " + std::to_string(g.era));
        EXPECT_NE(g.kingdom, 0);
        kingdoms.insert(g.kingdom);
        EXPECT_EQ((g.endYear - g.startYear) * 12 + g.endMonth - g.startMonth, 24);
        EXPECT_EQ(g.notices, 25);  // the first turn's and one a month
    }
    EXPECT_EQ(kingdoms.size(), 4u);
    EXPECT_EQ(games[0].startYear, 1620);
    EXPECT_EQ(games[1].startMonth, 10);
    EXPECT_EQ(games[2].startYear, 1627);
    EXPECT_EQ(games[3].startMonth, 7);
}

}  // namespace
