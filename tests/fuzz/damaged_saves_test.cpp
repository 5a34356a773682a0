// Damaged save slots loaded through the start menu's load window and played for a month.
// The slots start from a real game saved through the system menu, and are then cut short,
// filled with garbage, given absurd numbers and references, or rewritten with other
// separators. Whatever the damage, the game may raise the runtime's reports (answered
// "continue") but never crashes, never stops making progress, and every save it writes
// afterwards reads back whole.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "saves/saves_fixture.h"
#include "support/invariants.h"
#include "support/scripted_player.h"
#include "support/shots.h"

namespace {

using namespace saves_test;
using testsupport::MonthPlayer;

constexpr int kSysX = 220, kSysY = 157;
constexpr int kItemX = 240, kSaveItemY = 201;
constexpr int kRowX = 400;
constexpr int kCancelX = 600, kCancelY = 238;
int RowY(int k) { return 281 + 21 * (k - 1); }

constexpr int kRealSlot = 1, kDamagedSlot = 2, kFirstResave = 3, kLaterResave = 4, kCheckSlot = 5;
constexpr int kValues = 3147;

// Value numbers of the file (from 1), as the save format lays them out.
int KingdomValue(int k, int field) {
    return 11 + 8 * (k - 1) + field;
}  // King 0 ... AllyUntilMonth 7
int GeShaValue(int g, int field) {
    return 251 + 26 * (g - 1) + field;
}  // Role 0 ... ActedThisTurn 25
int OwnerValue(int c) { return 3058 + c; }
enum KingdomField {
    kKing = 0,
    kCityCount = 1,
    kGeShaCount = 2,
    kMoney = 3,
    kAlive = 4,
    kAlly = 5,
    kUntilYear = 6,
    kUntilMonth = 7
};
enum GeShaField {
    kKingdom = 2,
    kIdKind = 3,
    kCity = 4,
    kLoyalty = 5,
    kHp = 6,
    kFatigue = 7,
    kAbility1 = 8,
    kSkill1 = 11,
    kAge = 1
};

// One game folder for the whole program: the pictures are loaded once, and one real game is
// played and saved before the first case.
struct World {
    std::unique_ptr<TempGame> game;
    GameState started{};           // right after start-up and the fixed pictures
    std::string realSave;          // the slot the game wrote
    std::vector<Stored> realLoad;  // what loading it gives
    int player = 0;                // the player's kingdom of that game
};

// The slot bytes with the value table as lines, for editing.
struct SaveText {
    std::vector<std::string> lines;
    std::string& operator[](int value) { return lines.at(static_cast<size_t>(value - 1)); }
    void Put(int value, const std::string& text) { (*this)[value] = text; }
    std::string Join() const { return JoinCrLf(lines); }
    // The file cut right after the first `bytes` bytes of value `value` (its line included
    // when `bytes` is longer).
    std::string CutInside(int value, size_t bytes) const {
        std::string s;
        for (int v = 1; v < value; ++v) s += lines[static_cast<size_t>(v - 1)] + "\r\n";
        return s + (lines[static_cast<size_t>(value - 1)] + "\r\n").substr(0, bytes);
    }
};

World& TheWorld();

// ---- one run: load a slot, play, save again ----------------------------------------------

struct Outcome {
    bool loaded = false;               // the load window took the row and faded into the game
    bool ending = false;               // the game went on to the victory ending
    bool startMenu = false;            // the load led back to the start menu
    int months = 0, playerTurns = 0;   // counted after the load
    std::vector<Stored> afterLoad;     // the stored state at the first turn after the load
    std::vector<std::string> resaves;  // the slots written after the load, in order
    std::string failure;               // a stall or the program's end
};

class SlotRun {
public:
    explicit SlotRun(uint32_t seed) : player_(seed) {}

    Outcome LoadAndPlay(const std::string& slotBytes) {
        World& w = TheWorld();
        WriteBytes(w.game->slot(kDamagedSlot), slotBytes);
        for (int k : {kFirstResave, kLaterResave})
            WriteBytes(w.game->slot(k), "0\r\n0\r\n0\r\n0\r\n0\r\n");
        script::install(w.game->root().string());
        script::set_frame_limit(20000);
        script::set_time_limit(1200);
        G = w.started;
        G.FadeScreen = 0;

        player_.BeforeFrame = [this] { return BeforeFrame(); };
        player_.OnPlayerTurn = [this] { return OnPlayerTurn(); };
        script::on_frame([this](long) { player_.Frame(); });
        NextStep = Step::LoadWindowStart;
        try {
            RunSteps();
            out_.failure = "the game flow ended";
        } catch (const RunDone&) {
        } catch (const script::Stalled& e) {
            out_.failure = std::string("stalled: ") + e.what();
        } catch (const script::ProgramEnded& e) {
            out_.failure = std::string("program ended: ") + e.what();
        }
        script::on_frame(nullptr);
        out_.months = player_.Months() - monthsAtLoad_;
        out_.playerTurns = player_.PlayerTurns();
        return out_;
    }

private:
    struct RunDone {};

    // The load window first: press the damaged slot's row; a row that stays (an empty slot)
    // is left with Cancel.
    bool BeforeFrame() {
        if (CurrentStep == Step::Ending) {
            out_.ending = true;
            throw RunDone{};
        }
        if (CurrentStep == Step::StartMenuLoop) throw RunDone{};
        if (CurrentStep == Step::StartMenu) {
            out_.startMenu = true;
            throw RunDone{};
        }
        if (out_.loaded) {
            // Months count from the loaded game's date, which is in place once message 79 shows.
            if (!counting_ && G.MsgBoxId == 79) {
                counting_ = true;
                monthsAtLoad_ = player_.Months();
            }
            // The player missed a whole month: the kingdom never comes round again.
            if (counting_ && player_.Months() - monthsAtLoad_ >= 2) throw RunDone{};
            return false;
        }
        if (CurrentStep != Step::LoadWindowStart) return false;
        if (G.FadeScreen != 0) {
            out_.loaded = true;
            return false;
        }
        if (player_.Busy()) return false;
        if (rowPresses_++ < 3) {
            player_.Press(kRowX, RowY(kDamagedSlot));
            for (int i = 0; i < 4; ++i) player_.Then([] {});
        } else {
            player_.Press(kCancelX, kCancelY);
        }
        return false;
    }

    // The player's turns after the load: save at once, play a month, save again.
    bool OnPlayerTurn() {
        World& w = TheWorld();
        if (pendingSlot_ != 0) {
            out_.resaves.push_back(ReadBytes(w.game->slot(pendingSlot_)));
            pendingSlot_ = 0;
        }
        if (out_.afterLoad.empty()) out_.afterLoad = StoredValues();
        if (out_.resaves.empty()) {
            SaveInto(kFirstResave);
            return true;
        }
        if (out_.resaves.size() == 1 && player_.Months() > monthsAtLoad_) {
            SaveInto(kLaterResave);
            return true;
        }
        if (out_.resaves.size() == 2) throw RunDone{};
        return false;
    }

    void SaveInto(int slot) {
        pendingSlot_ = slot;
        player_.Press(kSysX, kSysY);
        player_.Press(kItemX, kSaveItemY);
        player_.Press(kRowX, RowY(slot));
    }

    MonthPlayer player_;
    Outcome out_;
    int rowPresses_ = 0;
    int pendingSlot_ = 0;
    int monthsAtLoad_ = 0;
    bool counting_ = false;
};

// ---- the shared world ----------------------------------------------------------------------

// A new game of era 1, played for two months by the month player, saved into slot 1 through
// the system menu.
std::string PlayAndSaveRealGame(World& w) {
    MonthPlayer player(7);
    bool chosen = false, saved = false;
    struct Done {};
    player.BeforeFrame = [&] {
        if (player.Busy() || G.MsgBoxId != 0 || G.DialogId != 0) return false;
        if (CurrentStep == Step::EraChoice) {
            player.Press(100, 100);
            return true;
        }
        if (CurrentStep == Step::KingdomChoice) {
            if (!chosen && G.ListCount >= 3) {
                chosen = true;
                player.Press(300, 89 + 19 * (3 - G.ListFirst));
            } else if (chosen) {
                player.Press(372, 324);
            }
            return true;
        }
        return false;
    };
    player.OnPlayerTurn = [&] {
        if (saved) throw Done{};
        if (player.Months() < 2) return false;
        saved = true;
        player.Press(kSysX, kSysY);
        player.Press(kItemX, kSaveItemY);
        player.Press(kRowX, RowY(kRealSlot));
        return true;
    };
    script::on_frame([&](long) { player.Frame(); });
    NextStep = Step::EraChoice;
    try {
        RunSteps();
    } catch (const Done&) {}
    script::on_frame(nullptr);
    w.player = G.PlayerKingdom;
    return ReadBytes(w.game->slot(kRealSlot));
}

World& TheWorld() {
    // Kept to the end of the program, whose exit removes the folder.
    static std::unique_ptr<World> world = [] {
        auto w = std::make_unique<World>();
        w->game = std::make_unique<TempGame>(true);
        script::install(w->game->root().string());
        script::set_frame_limit(40000);
        script::set_time_limit(3000);
        StartUp();
        LoadFixedPictures();
        w->started = G;
        w->realSave = PlayAndSaveRealGame(*w);
        // What a clean load of that slot gives.
        G.SaveSlot = kRealSlot;
        ReadSaveFile();
        w->realLoad = StoredValues();
        return w;
    }();
    return *world;
}

SaveText RealText() { return SaveText{CrLfLines(TheWorld().realSave)}; }

// Reads a written slot back and tells what is wrong with it: the count of values, a report
// while reading, or a line that is not the game's own text of the value read from it.
std::string BrokenSave(const std::string& bytes) {
    const auto lines = CrLfLines(bytes);
    if (lines.size() != static_cast<size_t>(kValues))
        return std::to_string(lines.size()) + " lines";
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
        return "no line end after the last value";
    WriteBytes(TheWorld().game->slot(kCheckSlot), bytes);
    script::clear_errors();
    G.SaveSlot = kCheckSlot;
    ReadSaveFile();
    if (!script::errors().empty())
        return "report " + std::to_string(script::errors()[0].number) + " at " +
               script::errors()[0].line;
    const auto values = StoredValues();
    for (size_t n = 0; n < values.size(); ++n)
        if (values[n].text() != lines[n])
            return "value " + std::to_string(n + 1) + " reads back as " + values[n].text() +
                   ", file has " + lines[n];
    return "";
}

// ---- the cases -----------------------------------------------------------------------------

enum class Expect {
    Plays,     // loads, the player saves, plays a month and saves again
    Empty,     // the head reads as an empty slot: the row does nothing
    Ending,    // the loaded game is already won
    NoPlayer,  // read, but it names no player's kingdom: back to the start menu
};

struct Case {
    const char* name;
    std::function<std::string(SaveText&)> damage;
    Expect expect;
    std::set<int> allowed;                  // reports the damage may raise
    int mustRaise = 0;                      // one report it must raise, 0 none
    bool sameAsReal = false;                // the load gives exactly the real game
    std::function<void()> after = nullptr;  // more checks on the state the run ends in
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

std::string Set(SaveText& t, std::initializer_list<std::pair<int, const char*>> edits) {
    for (const auto& [value, text] : edits) t.Put(value, text);
    return t.Join();
}

std::string Garbage(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// Separators other than CR LF between every value.
std::string JoinWith(const SaveText& t, const std::string& sep) {
    std::string s;
    for (const auto& l : t.lines) s += l + sep;
    return s;
}

constexpr int kOverflow = 6, kPastEnd = 62, kSubscript = 9, kHandle = 258;
const std::set<int> kNone{};
const std::set<int> kPast{kPastEnd};
const std::set<int> kIndex{kSubscript};

int P() { return TheWorld().player; }
std::string N(int v) { return std::to_string(v); }

// clang-format off
const Case kCases[] = {
    // Cut short.
    {"empty file", [](SaveText&) { return std::string(); }, Expect::Empty, kPast, kPastEnd},
    {"cut inside the first number", [](SaveText& t) { return t.CutInside(1, 2); }, Expect::NoPlayer,
     {kPastEnd}, kPastEnd},
    {"cut at a line end in the kingdoms", [](SaveText& t) { return t.CutInside(KingdomValue(9, kMoney), 100); },
     Expect::Plays, {kPastEnd, kHandle}, kPastEnd},
    {"cut between CR and LF in a GeSha", [](SaveText& t) { return t.CutInside(GeShaValue(40, kAbility1), t[GeShaValue(40, kAbility1)].size() + 1); },
     Expect::Plays, {kPastEnd, kHandle}, kPastEnd},
    {"cut inside a real in a GeSha", [](SaveText& t) { return t.CutInside(GeShaValue(77, kAbility1 + 1), 2); },
     Expect::Plays, {kPastEnd, kHandle}, kPastEnd},
    {"cut in the city owners", [](SaveText& t) { return t.CutInside(OwnerValue(30), 0); }, Expect::Plays,
     {kPastEnd, kHandle}, kPastEnd},
    {"era missing at the end", [](SaveText& t) { return t.CutInside(kValues, 0); }, Expect::Plays,
     {kPastEnd, kHandle}, kPastEnd},
    {"end-of-file byte in the middle", [](SaveText& t) { t.Put(2000, "\x1a"); return t.Join(); }, Expect::Plays,
     {kPastEnd, kHandle}, kPastEnd},

    // Garbage.
    {"garbage without digits",
     [](SaveText&) {
         std::string s = Garbage(5000, 11);
         for (char& c : s)
             if (std::isdigit(static_cast<unsigned char>(c))) c = 'x';
         return s;
     },
     Expect::Empty, kPast},
    {"garbage inside the GeSha block",
     [](SaveText& t) {
         std::string s = t.Join();
         const size_t at = s.size() / 2;
         return s.replace(at, 300, Garbage(300, 12));
     },
     Expect::Plays, {kPastEnd, kOverflow, kSubscript, kHandle}},
    {"letters and NUL bytes in numbers",
     [](SaveText& t) {
         t.Put(GeShaValue(5, kLoyalty), "7x7");
         t[GeShaValue(6, kHp)] = std::string("5\0" "5", 3);
         t.Put(KingdomValue(3, kMoney), "--12");
         t.Put(OwnerValue(5), "&Hzz");
         return t.Join();
     },
     Expect::Plays, kNone},

    // Numbers out of every range.
    {"huge and tiny reals",
     [](SaveText& t) {
         return Set(t, {{KingdomValue(P(), kMoney), "1.7976931348623157D+308"},
                        {KingdomValue(2, kMoney), "-1D+300"},
                        {GeShaValue(3, kAbility1), "4.9D-324"},
                        {GeShaValue(4, kAbility1), "123456789012345678901234567890"},
                        {KingdomValue(5, kUntilYear), "1D+400"}});
     },
     Expect::Plays, {kOverflow}, kOverflow},
    {"integers beyond 16 bits",
     [](SaveText& t) {
         return Set(t, {{GeShaValue(9, kLoyalty), "99999"}, {GeShaValue(9, kHp), "-40000"},
                        {GeShaValue(10, kLoyalty), "32767.5"}, {GeShaValue(10, kHp), "-32768.5"},
                        {GeShaValue(11, kAge), "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}, {GeShaValue(12, kAge), "&O777"},
                        {GeShaValue(13, kAge), "1E999999999999"}});
     },
     Expect::Plays, {kOverflow}, kOverflow},
    {"gauges at the 16-bit ends",
     [](SaveText& t) {
         return Set(t, {{GeShaValue(1, kLoyalty), "32767"}, {GeShaValue(1, kHp), "-32768"},
                        {GeShaValue(1, kFatigue), "32767"}, {GeShaValue(2, kFatigue), "-32768"},
                        {GeShaValue(2, kAge), "32767"}, {GeShaValue(3, kSkill1), "-7"}});
     },
     Expect::Plays, kNone},
    {"calendar out of range",
     [](SaveText& t) { return Set(t, {{2, "13"}, {9, "13"}, {10, "9"}, {8, "-1620.5"}}); }, Expect::Plays, kIndex,
     kSubscript, false,
     [] {
         // The month after a thirteenth starts a new year.
         EXPECT_EQ(G.Month, 1);
         EXPECT_EQ(G.Season, 1);
         EXPECT_EQ(G.Year, -1619.5);
     }},
    {"month zero and negative year", [](SaveText& t) { return Set(t, {{2, "0"}, {9, "0"}, {10, "0"}, {8, "-3"}}); },
     Expect::Plays, kIndex},
    {"era out of range", [](SaveText& t) { return Set(t, {{kValues, "99"}}); }, Expect::Plays, {kHandle}, kHandle},
    {"negative era", [](SaveText& t) { return Set(t, {{kValues, "-1"}}); }, Expect::Plays, {kHandle}, kHandle},

    // References out of range.
    {"player kingdom 99",
     [](SaveText& t) { return Set(t, {{3, "99"}, {7, "99"}}); }, Expect::NoPlayer, kIndex, kSubscript},
    {"player kingdom 31 with every kingdom fallen",
     [](SaveText& t) {
         for (int k = 1; k <= kKingdoms; ++k) t.Put(KingdomValue(k, kAlive), "0");
         return Set(t, {{7, "31"}});
     },
     Expect::NoPlayer, kNone},
    {"turn kingdom 99", [](SaveText& t) { return Set(t, {{6, "99"}}); }, Expect::Plays, kIndex, kSubscript},
    {"turn kingdom -5", [](SaveText& t) { return Set(t, {{6, "-5"}}); }, Expect::Plays, kIndex, kSubscript},
    {"player kingdom 0", [](SaveText& t) { return Set(t, {{3, "0"}, {6, "0"}, {7, "0"}}); }, Expect::NoPlayer,
     kNone},
    {"king 300 and -5",
     [](SaveText& t) { return Set(t, {{KingdomValue(P(), kKing), "300"}, {KingdomValue(1, kKing), "-5"}}); },
     Expect::Plays, kIndex, kSubscript},
    {"GeSha in kingdom 99, city 300 and -5",
     [](SaveText& t) {
         return Set(t, {{GeShaValue(20, kKingdom), "99"}, {GeShaValue(21, kCity), "300"},
                        {GeShaValue(22, kCity), "-5"}, {GeShaValue(23, kIdKind), "7"}});
     },
     Expect::Plays, kIndex},
    {"the player's king in city 300",
     [](SaveText& t) {
         const int king = std::stoi(t[KingdomValue(P(), kKing)]);
         t.Put(GeShaValue(king, kCity), "300");
         return t.Join();
     },
     Expect::Plays, kIndex, kSubscript},
    {"city owners 99 and -1", [](SaveText& t) { return Set(t, {{OwnerValue(1), "99"}, {OwnerValue(2), "-1"}}); },
     Expect::Plays, kIndex, kSubscript},
    {"allies: itself, fallen, 99, ending next month",
     [](SaveText& t) {
         const std::string nextYear = t[8], month = N(std::stoi(t[9]) % 12 + 1);
         for (int k : {6, 7, 8}) {
             t[KingdomValue(k, kUntilYear)] = std::stoi(t[9]) == 12 ? N(std::stoi(nextYear) + 1) : nextYear;
             t[KingdomValue(k, kUntilMonth)] = month;
         }
         t.Put(KingdomValue(6, kAlly), "6");
         t.Put(KingdomValue(7, kAlly), "8");
         t.Put(KingdomValue(8, kAlive), "0");
         t.Put(KingdomValue(8, kAlly), "99");
         t.Put(KingdomValue(P(), kAlly), "-3");
         return t.Join();
     },
     Expect::Plays, kIndex, kSubscript},
    {"counts that do not match",
     [](SaveText& t) {
         return Set(t, {{4, "200"}, {5, "-9"}, {KingdomValue(P(), kGeShaCount), "32767"}, {KingdomValue(2, kCityCount), "-1"}});
     },
     Expect::Plays, kNone},
    {"living kingdoms that lack the cities and members they count",
     [](SaveText& t) {
         // The first two living computer kingdoms: one keeps its city count but owns
         // nothing, the other counts nine members but has only its king.
         std::vector<int> living;
         for (int k = 1; k <= kKingdoms; ++k)
             if (k != P() && t[KingdomValue(k, kAlive)] == "1") living.push_back(k);
         const int landless = living.at(0), alone = living.at(1);
         for (int c = 1; c <= kCities; ++c)
             if (t[OwnerValue(c)] == N(landless)) t.Put(OwnerValue(c), "0");
         const int king = std::stoi(t[KingdomValue(alone, kKing)]);
         for (int g = 1; g <= kGeSha; ++g)
             if (g != king && t[GeShaValue(g, kKingdom)] == N(alone)) t.Put(GeShaValue(g, kKingdom), "0");
         t.Put(KingdomValue(alone, kGeShaCount), "9");
         return t.Join();
     },
     Expect::Plays, kNone},
    {"the player's kingdom fallen with no cities",
     [](SaveText& t) {
         t.Put(KingdomValue(P(), kAlive), "0");
         t.Put(KingdomValue(P(), kCityCount), "0");
         for (int c = 1; c <= kCities; ++c)
             if (t[OwnerValue(c)] == N(P())) t.Put(OwnerValue(c), "0");
         return t.Join();
     },
     Expect::Plays, kNone},
    {"the player owns all 64 cities on paper", [](SaveText& t) { return Set(t, {{KingdomValue(P(), kCityCount), "64"}}); },
     Expect::Ending, kNone},
    {"command flags out of range",
     [](SaveText& t) {
         // All but command 12's: with that one marked used the turn cannot be ended.
         for (int i = 3123; i <= 3146; ++i)
             if (i != 3134 && i != 3146) t.Put(i, i % 2 ? "5" : "-1");
         return t.Join();
     },
     Expect::Plays, kNone},

    // Hand-edited separators: the same game.
    {"commas on one line", [](SaveText& t) { return JoinWith(t, ","); }, Expect::Plays, kNone, 0, true},
    {"blanks and tabs", [](SaveText& t) { return JoinWith(t, " \t "); }, Expect::Plays, kNone, 0, true},
    {"LF only", [](SaveText& t) { return JoinWith(t, "\n"); }, Expect::Plays, kNone, 0, true},
    {"CR only", [](SaveText& t) { return JoinWith(t, "\r"); }, Expect::Plays, kNone, 0, true},
    {"LF CR and leading blanks",
     [](SaveText& t) {
         std::string s;
         for (const auto& l : t.lines) s += "  " + l + "\n\r";
         return s;
     },
     Expect::Plays, kNone, 0, true},
    {"a blank line shifts the GeSha block", [](SaveText& t) { t.Put(GeShaValue(50, 0), "\r\n" + t[GeShaValue(50, 0)]); return t.Join(); },
     Expect::Plays, {kOverflow, kSubscript, kHandle}},
};
// clang-format on

class DamagedSave : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {}
};

TEST_P(DamagedSave, LoadsPlaysAndSavesWhole) {
    const Case& c = GetParam();
    SaveText text = RealText();
    const std::string bytes = c.damage(text);

    SlotRun run(42);
    const Outcome out = run.LoadAndPlay(bytes);
    testsupport::SaveShot(std::string("fuzz-") + c.name);
    std::set<int> raised;
    for (const auto& e : script::errors()) raised.insert(e.number);

    ASSERT_EQ(out.failure, "");
    for (int n : raised) {
        EXPECT_TRUE(c.allowed.count(n)) << "unexpected report " << n;
    }
    if (c.mustRaise != 0) {
        EXPECT_TRUE(raised.count(c.mustRaise)) << "report " << c.mustRaise << " missing";
    }

    switch (c.expect) {
        case Expect::Empty: EXPECT_FALSE(out.loaded); break;
        case Expect::Ending: EXPECT_TRUE(out.ending); break;
        case Expect::NoPlayer:
            EXPECT_TRUE(out.loaded);
            EXPECT_TRUE(out.startMenu);
            EXPECT_EQ(out.playerTurns, 0);
            break;
        case Expect::Plays:
            EXPECT_TRUE(out.loaded);
            EXPECT_EQ(out.resaves.size(), 2u);
            EXPECT_EQ(out.months, 1);
            break;
    }
    for (size_t n = 0; n < out.resaves.size(); ++n) {
        EXPECT_EQ(BrokenSave(out.resaves[n]), "") << "save " << n + 1;
    }
    if (c.after) c.after();
    if (c.sameAsReal) {
        EXPECT_TRUE(SameStored(out.afterLoad, TheWorld().realLoad));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// The undamaged slot: the month goes by, the world stays whole, and both saves are the game's.
TEST(RealSave, LoadsPlaysAndStaysWhole) {
    World& w = TheWorld();
    ASSERT_EQ(CrLfLines(w.realSave).size(), static_cast<size_t>(kValues));
    EXPECT_EQ(BrokenSave(w.realSave), "");

    SlotRun run(3);
    const Outcome out = run.LoadAndPlay(w.realSave);
    ASSERT_EQ(out.failure, "");
    for (const auto& e : script::errors())
        ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
    ASSERT_EQ(out.resaves.size(), 2u);
    EXPECT_EQ(out.resaves[0], w.realSave);
    EXPECT_TRUE(SameStored(out.afterLoad, w.realLoad));
    for (const auto& f : testsupport::BrokenInvariants()) ADD_FAILURE() << f;
    EXPECT_EQ(BrokenSave(out.resaves[1]), "");
    for (const auto& f : testsupport::BrokenInvariants()) ADD_FAILURE() << "read back: " << f;
}

}  // namespace

// The load window of the system menu takes the same way out of a slot that names no player's
// kingdom: the game left behind fades out and the start menu follows.
TEST(InGameLoad, SlotWithoutPlayerLeadsToStartMenu) {
    World& w = TheWorld();
    SaveText text = RealText();
    WriteBytes(w.game->slot(kDamagedSlot), Set(text, {{3, "0"}, {7, "0"}}));
    script::install(w.game->root().string());
    script::set_frame_limit(2000);
    G = w.started;
    G.SaveSlot = kRealSlot;
    ReadSaveFile();
    G.PlayerKing = G.Kingdom[G.PlayerKingdom].King;
    ASSERT_EQ(RunOnly(Step::TurnFrame), Step::PlayerLoop);

    script::mouse(kItemX, 222, true);  // the menu's load item
    ASSERT_EQ(RunOnly(Step::SystemMenu), Step::LoadWindowInGame);
    script::mouse(kRowX, RowY(kDamagedSlot), true);
    EXPECT_EQ(RunOnly(Step::LoadWindowInGame), Step::StartMenu);
    EXPECT_EQ(G.FadeScreen, 1);
    EXPECT_TRUE(script::errors().empty());
}
