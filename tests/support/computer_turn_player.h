// A scripted player for everything a computer kingdom's turn asks of him: it closes every
// dialog and message box, answers the meeting and alliance questions, picks defenders in the
// defence team window and fights the battle (the fighter list and the action bar). Drive it
// from a frame hook: Frame() acts on the frame just shown and says whether it took the frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class ComputerTurnPlayer {
public:
    enum class Aim {
        AtOnce,  // stops the action bar in its first frame, far from the zone
        OnZone,  // waits until the icon stands on the zone
    };
    struct Options {
        bool acceptMeeting = true;
        bool acceptAlliance = false;
        int defenders = 3;  // rows picked from the top of the defence list
        Aim aim = Aim::OnZone;
        // When set, draws a whole number from a to b: the answers, the defenders, the fighter
        // and the moment the bar is stopped are then drawn with it instead.
        std::function<int(int, int)> roll;
        int zoneWaits = 10;  // with roll: the percent of rounds that wait for the zone
        // When set, told every choice made, in words.
        std::function<void(const std::string&)> note;
    };

    ComputerTurnPlayer() = default;
    explicit ComputerTurnPlayer(Options options) : options_(options) {}

    // Acts on the frame just copied while a computer turn, a defence, a battle or the lost
    // game's screens are running; true when it took the frame.
    bool Frame();

    // Every dialog (as its number) and message box (as 1000 + its number) in the order they
    // appeared, each once per showing.
    const std::vector<int>& Boxes() const { return boxes_; }
    int Count(int box) const;
    int Defences() const { return defences_; }
    // A press is still to be released or a queued click to be made.
    bool Busy() const { return !queue_.empty(); }
    // While on, the battle of the player's own attack (run inside his turn) is played too.
    void PlayerBattle(bool on) { playerBattle_ = on; }

private:
    void Press(int x, int y);
    void Note(const std::string& what) const {
        if (options_.note) options_.note(what);
    }
    bool InComputerTurn() const;
    void Act();

    Options options_;
    std::deque<std::function<void()>> queue_;
    std::vector<int> boxes_;
    int shownBox_ = 0;    // the box up in the last frame, 0 none
    int lastBox_ = 0;     // the last box seen
    bool acted_ = false;  // acted since lastBox_ closed
    int defences_ = 0;
    int sinceClose_ = 0;  // frames until the box pressed on has closed
    bool playerBattle_ = false;
    int stopIn_ = -1;  // frames until a drawn stop of the bar, -1 not drawn yet
};

}  // namespace testsupport
