#include "support/computer_turn_player.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "flow/steps.h"
#include "platform/scripted.h"
#include "state/state.h"

namespace testsupport {

namespace {

constexpr int kYesX = 372, kYesY = 324, kNoX = 426, kNoY = 324;
constexpr int kRowX = 300;
constexpr int kDefenceRowY = 247;  // middle of the window's first row; rows 19 pixels apart
constexpr int kDefendOkX = 734, kDefendOkY = 182;
constexpr int kFighterRowY = 313;  // middle of the fighter list's first row
constexpr int kStopX = 400, kStopY = 526;

}  // namespace

int ComputerTurnPlayer::Count(int box) const {
    return static_cast<int>(std::count(boxes_.begin(), boxes_.end(), box));
}

void ComputerTurnPlayer::Press(int x, int y) {
    script::mouse(x, y, true);
    queue_.push_front([x, y] { script::mouse(x, y, false); });  // before any later press
}

bool ComputerTurnPlayer::InComputerTurn() const {
    return playerBattle_ || CurrentStep == Step::ComputerTurn || CurrentStep == Step::GameOver;
}

bool ComputerTurnPlayer::Frame() {
    // A box pressed two frames ago has closed since: a box up now is a new showing, even of
    // the same number.
    if (sinceClose_ > 0 && --sinceClose_ == 0) shownBox_ = 0;
    const int box = G.DialogId != 0 ? G.DialogId : G.MsgBoxId != 0 ? 1000 + G.MsgBoxId : 0;
    if (box != 0 && box != shownBox_) {
        boxes_.push_back(box);
        lastBox_ = box;
        acted_ = false;
        stopIn_ = -1;
        if (box == 58) ++defences_;
    }
    shownBox_ = box;
    if (!InComputerTurn()) return false;
    if (!queue_.empty()) {
        auto action = queue_.front();
        queue_.pop_front();
        action();
        return true;
    }
    if (box != 0) {
        Press(790, 5);  // any press closes a dialog or a message box
        sinceClose_ = 2;
        return true;
    }
    Act();
    return true;
}

// A frame with no box up: what runs now follows from the last box shown.
void ComputerTurnPlayer::Act() {
    if (acted_) return;
    if (lastBox_ == 57 || lastBox_ == 38) {  // the meeting or the alliance question
        acted_ = true;
        const bool yes = options_.roll    ? options_.roll(0, 1) == 1
                         : lastBox_ == 57 ? options_.acceptMeeting
                                          : options_.acceptAlliance;
        Note(yes ? "yes" : "no");
        Press(yes ? kYesX : kNoX, yes ? kYesY : kNoY);
        return;
    }
    if (lastBox_ == 58 ||
        lastBox_ == 1077) {  // the defence team window, also after "three already"
        acted_ = true;
        std::vector<int> rows;  // the screen rows to pick, from the top
        if (options_.roll) {
            const int shown = std::min<int>(G.ListCount, 10);
            for (int i = 0; i < shown; ++i) rows.push_back(i);
            for (int i = shown - 1; i > 0; --i) std::swap(rows[i], rows[options_.roll(0, i)]);
            if (!rows.empty()) rows.resize(options_.roll(1, std::min<int>(shown, 3)));
        } else {
            const int picks = std::min<int>({options_.defenders, G.ListCount, 3});
            for (int i = 0; i < picks; ++i) rows.push_back(i);
        }
        std::string picks = "defenders";
        for (int i : rows) picks += " row " + std::to_string(i + 1);
        Note(picks);
        for (int i : rows) {
            const int y = kDefenceRowY + 19 * i;
            queue_.push_back([this, y] { Press(kRowX, y); });
        }
        queue_.push_back([this] { Press(kDefendOkX, kDefendOkY); });
        return;
    }
    if (lastBox_ >= 44 && lastBox_ <= 46) {  // a pairing: the fighter list
        acted_ = true;
        int row = 1;
        if (options_.roll) {
            int shown = 0;
            for (int s = 1; s <= 3; ++s) shown += G.ShownTeam[s] != 0;
            row = options_.roll(1, std::max(shown, 1));
        }
        Note("fighter row " + std::to_string(row));
        Press(kRowX, kFighterRowY + 19 * (row - 1));
        return;
    }
    if (lastBox_ >= 47 && lastBox_ <= 55) {  // a round: the action bar
        if (options_.roll) {
            // Mostly a stop soon after the start; now and then a wait for the zone, for a while.
            if (stopIn_ < 0)
                stopIn_ = options_.roll(1, 100) <= options_.zoneWaits ? 600 : options_.roll(0, 30);
            const bool onZone = stopIn_ > 300 && std::abs(G.FightIconX - G.SweetZoneX - 3) <= 2;
            if (!onZone && stopIn_-- > 0) return;
        } else if (options_.aim == Aim::OnZone && G.FightIconX - G.SweetZoneX != 3) {
            return;
        }
        acted_ = true;
        Note("stop at " + std::to_string(G.FightIconX - G.SweetZoneX));
        Press(kStopX, kStopY);
    }
}

}  // namespace testsupport
