#include "support/computer_turn_player.h"

#include <algorithm>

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

int ComputerTurnPlayer::Count(int box) const { return static_cast<int>(std::count(boxes_.begin(), boxes_.end(), box)); }

void ComputerTurnPlayer::Press(int x, int y) {
    script::mouse(x, y, true);
    queue_.push_front([x, y] { script::mouse(x, y, false); });  // before any later press
}

bool ComputerTurnPlayer::InComputerTurn() const {
    return CurrentStep == Step::ComputerTurn || CurrentStep == Step::GameOver;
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
        const bool yes = lastBox_ == 57 ? options_.acceptMeeting : options_.acceptAlliance;
        Press(yes ? kYesX : kNoX, yes ? kYesY : kNoY);
        return;
    }
    if (lastBox_ == 58 || lastBox_ == 1077) {  // the defence team window, also after "three already"
        acted_ = true;
        const int picks = std::min<int>({options_.defenders, G.ListCount, 3});
        for (int i = 0; i < picks; ++i) {
            const int y = kDefenceRowY + 19 * i;
            queue_.push_back([this, y] { Press(kRowX, y); });
        }
        queue_.push_back([this] { Press(kDefendOkX, kDefendOkY); });
        return;
    }
    if (lastBox_ >= 44 && lastBox_ <= 46) {  // a pairing: the fighter list
        acted_ = true;
        Press(kRowX, kFighterRowY);
        return;
    }
    if (lastBox_ >= 47 && lastBox_ <= 55) {  // a round: the action bar
        const int d = G.FightIconX - G.SweetZoneX;
        if (options_.aim == Aim::OnZone && d != 3) return;
        acted_ = true;
        Press(kStopX, kStopY);
    }
}

}  // namespace testsupport
