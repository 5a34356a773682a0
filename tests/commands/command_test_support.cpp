/*
 * Builds the worlds the command tests start from, finds generator seeds that yield chosen rolls,
 * and drives a scripted Player through the game's frames. Player queues acts, each tagged with the
 * screen it needs. Run starts a turn frame and runs the game's steps, while the frame hook
 * installed by the constructor calls Frame on every frame. Frame first records any new dialog or
 * message in shown, then clicks an open box away, and only then runs the next act whose screen
 * matches. Run ends when Frame throws Done, either back on the in-game screen with no acts left or
 * after a stall, and then reports any failure or leftover acts.
 */
#include "commands/command_test_support.h"

#include <filesystem>

#include "support/fresh_run.h"
#include "support/shots.h"
#include "support/small_world.h"

namespace cmdtest {

namespace {

// Thrown from the frame hook to unwind RunSteps and caught in Run; the reason, if any, is already
// in failure.
struct Done {};

// Every GeSha made here gets the same role, health, fatigue and abilities, so only the kingdom,
// the idKind, the city and the loyalty tell them apart.
void MakeGeSha(int g, int kingdom, int idKind, int city, int loyalty) {
    GeShaRecord& s = testsupport::World().GeSha(g, kingdom, idKind, city, 30);
    s.Role = 2;
    s.Loyalty = static_cast<Int>(loyalty);
    s.Hp = 50;
    s.Fatigue = 10;
    s.Ability[1] = 60;
    s.Ability[2] = 70;
    s.Ability[3] = 80;
}

}  // namespace

void SmallWorld() {
    testsupport::FreshRun();
    G.Era = 1;
    testsupport::World w;
    w.Date(1620, 3, 1).Player(1).Turn(1);
    for (int k = 1; k <= 3; ++k) w.Kingdom(k, 1000);
    w.City(1, 1, 500).City(2, 1, 800).City(3, 2, 600).City(4, 3, 700).City(5, 0, 300);
    w.Border(1, {2, 3, 5}).Border(2, {1}).Border(3, {1, 4}).Border(4, {3}).Border(5, {1});

    // The loyalties are ones the tests rely on: GeSha 2, king of kingdom 2, has 50, and GeSha 3,
    // king of kingdom 3, has 0.
    MakeGeSha(1, 1, 1, 1, 100);
    MakeGeSha(2, 2, 1, 3, 50);
    MakeGeSha(3, 3, 1, 4, 0);
    MakeGeSha(4, 1, 2, 1, 60);
    MakeGeSha(5, 1, 2, 1, 95);
    MakeGeSha(6, 1, 2, 1, 70);
    G.GeSha[6].Adult = 0;
    G.GeSha[6].Age = 10;
    MakeGeSha(7, 0, 0, 5, 40);
    G.GeSha[7].Met = 1;
    MakeGeSha(8, 0, 0, 2, 30);
    w.Count();
    // Clearing the pending notice lets the first turn frame go straight to the in-game screen.
    G.TurnMsgPending = 0;
}

void RealWorld() {
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    G.Era = 1;
    LoadEraData();
    // The living kingdom with the most members, so the lists have rows to show.
    int best = 0, most = -1;
    for (int k = 1; k <= kKingdoms; ++k) {
        int members = 0;
        for (int g = 1; g <= kGeSha; ++g) members += G.GeSha[g].Kingdom == k ? 1 : 0;
        // The comparison is strict, so a tie keeps the lower kingdom number. A dead kingdom is
        // never chosen, and best stays 0 if none is alive.
        if (G.Kingdom[k].Alive == 1 && members > most) best = k, most = members;
    }
    G.PlayerKingdom = static_cast<Int>(best);
    NewGameStep();
    G.TurnKingdom = G.PlayerKingdom;
    G.TurnMsgPending = 0;
}

// The buttons sit in rows of six, 96 pixels apart across and 46 down, and these give the point 45
// and 20 pixels in. For example, button 2 is at (253, 516) and button 7 at (157, 562).
int ButtonX(int i) { return 112 + 96 * ((i - 1) % 6) + 45; }
int ButtonY(int i) { return 496 + 46 * ((i - 1) / 6) + 20; }

// Tries seeds 1 to 1999999 in turn. For each one it draws a value per range, in order, and stops
// at the first set that want accepts. If none passes, it fails the test and returns 0.
double SeedRolls(const Ranges& ranges, const std::function<bool(const std::vector<int>&)>& want) {
    for (int i = 1; i < 2000000; ++i) {
        const double seed = i;
        rt_randomize(seed);
        std::vector<int> v;
        for (auto [lo, hi] : ranges) v.push_back(RandomFromTo(lo, hi));
        if (want(v)) {
            // The trial draws used up values, so the generator is reseeded to make the game's next
            // draws repeat them.
            rt_randomize(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the rolls wanted";
    return 0;
}

double SeedRolls(const Ranges& ranges, const std::vector<int>& exactly) {
    return SeedRolls(ranges, [&](const std::vector<int>& v) { return v == exactly; });
}

Player::Player() {
    // The frame limit bounds a run in which Frame never throws Done.
    script::set_frame_limit(30000);
    script::on_frame([this](long) { Frame(); });
}

// The hook captures this, so it is removed before the Player goes away.
Player::~Player() { script::on_frame(nullptr); }

void Player::Button(int i) {
    acts_.push_back({Where::Main, [i] { script::click(ButtonX(i), ButtonY(i), 1); }});
}

void Player::Press(int x, int y, int holdFrames) {
    acts_.push_back({Where::Command, [this, x, y, holdFrames] {
                         script::click(x, y, holdFrames);
                         // Frame runs no further act until the button has been held for holdFrames
                         // frames.
                         holdUntil_ = frame_ + holdFrames;
                     }});
}

void Player::PressIn(const Rect& r, int holdFrames) {
    Press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, holdFrames);
}

void Player::AtRow(const ui::ListWindow& w, int pos, int holdFrames) {
    // A list of 10 rows or fewer does not scroll, so its first row on show is 1; a longer list
    // starts at ListFirst. For example, with 64 rows and ListFirst 55, position 64 is screen row
    // 9, while position 54 gives k = −1 and fails.
    const int shownFirst = G.ListCount <= 10 ? 1 : G.ListFirst;
    const int k = pos - shownFirst;
    if (k < 0 || k > 9 || pos > G.ListCount) {
        ADD_FAILURE() << "list position " << pos << " is not on show";
        return;
    }
    const Rect box = w.Box(k);
    const int x = (box.x1 + box.x2) / 2, y = box.y1 + 9;
    // A hold of 0 only moves the pointer there, which is what PointAtRow relies on.
    if (holdFrames == 0) {
        script::mouse(x, y);
        return;
    }
    script::click(x, y, holdFrames);
    holdUntil_ = frame_ + holdFrames;
}

void Player::PressRow(const ui::ListWindow& w, int pos, int holdFrames) {
    // The window is held by reference until the act runs, so it must outlive Run.
    acts_.push_back({Where::Command, [this, &w, pos, holdFrames] { AtRow(w, pos, holdFrames); }});
}

void Player::PointAtRow(const ui::ListWindow& w, int pos) {
    acts_.push_back({Where::Command, [this, &w, pos] { AtRow(w, pos, 0); }});
}

void Player::Do(std::function<void()> action) { acts_.push_back({Where::Any, std::move(action)}); }

void Player::Shot(const std::string& name) {
    Do([name] { testsupport::SaveShot(name); });
}

void Player::Run() {
    NextStep = Step::TurnFrame;
    try {
        RunSteps();
    } catch (const Done&) {}
    if (!failure.empty()) ADD_FAILURE() << failure;
    if (!acts_.empty()) ADD_FAILURE() << acts_.size() << " scripted actions were left";
}

void Player::Frame() {
    ++frame_;
    Record();
    // Waits at least two frames after the last act and until any hold has ended.
    if (frame_ - lastAct_ < 2 || frame_ <= holdUntil_) return;
    // Open boxes come before the script, so no scripted act is ever spent on a dialog or a
    // message.
    if (G.DialogId != 0 || G.MsgBoxId != 0) {
        script::click(5, 5, 1);  // any press closes a dialog or a message
        lastAct_ = frame_;
        return;
    }
    const bool mainScreen = CurrentStep == Step::PlayerLoop && NextStep == Step::None;
    if (acts_.empty()) {
        if (mainScreen) throw Done{};
        // After 60 frames with nothing left to do and no return to the in-game screen, the run
        // stops as stuck.
        if (++idle_ > 60) {
            failure = "a command window is still open when the script is done";
            throw Done{};
        }
        return;
    }
    const Where where = acts_.front().where;
    // A command act found on the in-game screen cannot run any more, so waiting would not help.
    if (where == Where::Command && mainScreen) {
        failure = "the command ended before the script did";
        throw Done{};
    }
    if (where == Where::Main && !mainScreen) {
        if (++idle_ > 60) {
            failure = "a command window is still open where the script expects the in-game screen";
            throw Done{};
        }
        return;
    }
    idle_ = 0;
    // The act is moved out before the pop, which destroys the front entry.
    Act act = std::move(acts_.front());
    acts_.pop_front();
    act.run();
    lastAct_ = frame_;
}

void Player::Record() {
    // Message numbers are offset by 1000 so they cannot equal a dialog number; 0 means no box is
    // open.
    const int id = G.DialogId != 0 ? G.DialogId : G.MsgBoxId != 0 ? 1000 + G.MsgBoxId : 0;
    const double now = script::now();
    // A new entry is made when the box changes, or when the same box is still up after more than
    // 0.05 seconds between two frames, so a box that shows again after a pause is counted again.
    if (id != 0 && (id != lastId_ || now - lastTime_ > 0.05)) {
        shown.push_back(Label());
        if (onBox) onBox(shown.back());
    }
    lastId_ = id;
    lastTime_ = now;
}

std::string Player::Label() const {
    if (G.DialogId != 0) {
        const int d = G.DialogId;
        switch (d) {
            case 22:
            case 23: return Str("D", d, "@", G.Study10Teacher);
            case 24:
            case 25: return Str("D", d, "@", G.Study11Teacher);
            case 26:
            case 27: return Str("D", d, "@", G.Study12Teacher);
            default: return Str("D", d);
        }
    }
    const int m = G.MsgBoxId;
    auto with = [&](Real v) { return Str("M", m, ":", v); };
    auto of = [&](Real v, int g) { return Str("M", m, ":", v, "@", g); };
    switch (G.MsgBoxId) {
        case 2: return with(G.WorkMoney);
        case 3: return with(G.WorkHpGain);
        case 4: return with(G.WorkFatigueGain);
        case 6:
        case 18: return with(G.LoyaltyGain);
        case 8: return with(G.LoyaltyLoss);
        case 23: return of(G.LoyaltyGain, G.Study10Shown);
        case 29: return of(G.LoyaltyGain, G.Study11Shown);
        case 35: return of(G.LoyaltyGain, G.Study12Shown);
        case 24: return of(G.StudyRelief, G.Study10Shown);
        case 30: return of(G.StudyRelief, G.Study11Shown);
        case 36: return of(G.StudyRelief, G.Study12Shown);
        // Prints the alliance's end, one year on: in month 3 of 1620 this is "M38:1621/3".
        case 38: return Str("M", m, ":", G.Year + 1, "/", G.Month);
        default: return Str("M", m);
    }
}

}  // namespace cmdtest
