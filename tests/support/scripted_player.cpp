/*
 * Drives a scripted game one page copy at a time. Each Frame first updates the month and
 * player-turn counters, then offers the frame to the test's BeforeFrame, then to the
 * ComputerTurnPlayer, then to one queued action; only when none takes it does Decide choose
 * something new. Decide either dismisses a shown box or, on the player's idle turn, queues the
 * end-turn presses. Queued steps run one per frame, so a press's down and up land on different
 * copies.
 */
#include "support/scripted_player.h"

#include "flow/steps.h"
#include "interface/geometry.h"
#include "platform/scripted.h"
#include "state/state.h"

namespace testsupport {

namespace {

// A press here closes any message or dialog and hits no target of the screens below them.
constexpr int kAsideX = 790, kAsideY = 5;
constexpr int kEndTurnX = 640, kEndTurnY = 560;  // command button 12

int Middle(int a, int b) { return (a + b) / 2; }

}  // namespace

MonthPlayer::MonthPlayer(uint32_t seed) : rng_(seed) {
    ComputerTurnPlayer::Options options;
    // Two bits from the seeded generator, drawn in this order, set the meeting and alliance
    // answers, so the same seed always answers the same way.
    options.acceptMeeting = (rng_() & 1) != 0;
    options.acceptAlliance = (rng_() & 1) != 0;
    cpu_ = ComputerTurnPlayer(options);
}

void MonthPlayer::Press(int x, int y) {
    Then([x, y] { script::mouse(x, y, true); });
    Then([x, y] { script::mouse(x, y, false); });
}

void MonthPlayer::Then(std::function<void()> action) { queue_.push_back(std::move(action)); }

void MonthPlayer::CountCalendar() {
    const int year = static_cast<int>(G.Year);
    // The first frame only records the date; afterwards any change of year or month counts once,
    // however many months it skipped.
    if (calendarSeen_ && (year != lastYear_ || G.Month != lastMonth_)) ++months_;
    calendarSeen_ = true;
    lastYear_ = year;
    lastMonth_ = G.Month;

    // Cleared whenever another kingdom has the turn, so the next PlayerLoop frame of the player's
    // own kingdom counts one new turn.
    if (G.TurnKingdom != G.PlayerKingdom) {
        inPlayerTurn_ = false;
    } else if (CurrentStep == Step::PlayerLoop && !inPlayerTurn_) {
        inPlayerTurn_ = true;
        ++playerTurns_;
    }
}

void MonthPlayer::Frame() {
    CountCalendar();
    if (BeforeFrame && BeforeFrame()) return;
    if (cpu_.Frame()) return;
    if (!queue_.empty()) {
        auto action = std::move(queue_.front());
        queue_.pop_front();
        action();
        return;
    }
    Decide();
}

void MonthPlayer::Decide() {
    if (G.MsgBoxId != 0 || G.DialogId != 0) {
        Press(kAsideX, kAsideY);
        return;
    }
    if (CurrentStep == Step::PlayerLoop && G.TurnKingdom == G.PlayerKingdom) {
        if (OnPlayerTurn && OnPlayerTurn()) return;
        // Command 12 held, then yes in the question it opens.
        Then([] { script::mouse(kEndTurnX, kEndTurnY, true); });
        Then([] {
            script::mouse(Middle(geo::kYes.x1, geo::kYes.x2), Middle(geo::kYes.y1, geo::kYes.y2),
                          true);
        });
        Then([] {
            script::mouse(Middle(geo::kYes.x1, geo::kYes.x2), Middle(geo::kYes.y1, geo::kYes.y2),
                          false);
        });
        return;
    }
}

}  // namespace testsupport
