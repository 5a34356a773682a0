// The system menu and the save and load windows, driven by the mouse on the scripted backend.
#include <algorithm>
#include <memory>
#include <set>

#include "platform/backend.h"
#include "saves_fixture.h"
#include "support/shots.h"

namespace {

using namespace saves_test;

// Positions inside the targets of the menu and the slot windows.
constexpr int kSysButtonX = 220, kSysButtonY = 157;
constexpr int kItemX = 240;
constexpr int kItemY[5] = {0, 180, 201, 222, 243};  // back to the title, save, load, quit
constexpr int kRowX = 400;
inline int RowY(int k) { return 281 + 21 * (k - 1); }
constexpr int kCancelX = 600, kCancelY = 238;
constexpr int kYesX = 370, kNoX = 420, kAnswerY = 324;

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<TempGame>(true);
        Restart();
    }

    // A fresh run of the program up to its title: zeroed state, pictures loaded.
    void Restart() {
        script::install(game_->root().string());
        script::set_frame_limit(20000);
        script::set_time_limit(600);
        StartUp();
        LoadFixedPictures();
    }

    // The player's turn of a living kingdom of `era` with at least two members, the frame's
    // counts and flags computed as the turn engine leaves them.
    void StartPlaying(int era, int nth = 1) {
        G.Era = static_cast<Int>(era);
        LoadEraData();
        for (int k = 1; k <= kKingdoms; ++k)
            if (G.Kingdom[k].Alive == 1 && G.Kingdom[k].GeShaCount >= 2 && --nth == 0) {
                G.PlayerKingdom = static_cast<Int>(k);
                break;
            }
        ASSERT_NE(G.PlayerKingdom, 0);
        G.PlayerKing = G.Kingdom[G.PlayerKingdom].King;
        G.TurnKingdom = G.PlayerKingdom;
        G.TurnMsgPending = 0;
        EXPECT_EQ(RunOnly(Step::TurnFrame), Step::PlayerLoop);
    }

    // Holds the left button at (x,y) from the next poll on.
    static void Press(int x, int y) { script::mouse(x, y, true); }
    // Moves there with the left button held once `frames` more pages have been copied.
    static void PressLater(long frames, int x, int y, bool right = false) {
        const long at = script::frames() + frames;
        script::when([at] { return script::frames() >= at; },
                     [=] { script::mouse(x, y, !right, right); });
    }

    std::unique_ptr<TempGame> game_;
};

TEST_F(ScreensTest, SaveQuitToTitleAndLoadRestoresTheSameTurn) {
    StartPlaying(2);
    const Int player = G.PlayerKingdom;
    G.Kingdom[player].Money = 1000.0 / 3.0;
    G.Kingdom[1].AllyUntilYear = 1e16;
    G.GeSha[G.PlayerKing].Ability[2] = -0.25;
    G.GeSha[7].Ability[1] = 0.1 + 0.2;  // 0.30000000000000004 needs 17 digits: stored as .3
    G.CmdDone[1] = 1;
    G.CmdDone[5] = 1;
    RunOnly(Step::TurnFrame);
    G.GeSha[7].Ability[1] = 0.3;  // what the 16-digit file form brings back
    const auto saved = StoredValues();
    G.GeSha[7].Ability[1] = 0.1 + 0.2;

    Press(kItemX, kItemY[2]);
    ASSERT_EQ(RunOnly(Step::SystemMenu), Step::SaveWindow);
    Press(kRowX, RowY(3));
    ASSERT_EQ(RunOnly(Step::SaveWindow), Step::PlayerLoop);
    EXPECT_EQ(CrLfLines(ReadBytes(game_->slot(3))).size(), 3147u);

    Press(kItemX, kItemY[1]);
    PressLater(3, kYesX, kAnswerY);
    ASSERT_EQ(RunOnly(Step::SystemMenu), Step::StartMenu);

    // Another game takes the memory before the load.
    G.Era = 4;
    LoadEraData();
    G.PlayerKingdom = G.TurnKingdom = 1;
    for (int i = 1; i <= 12; ++i) G.CmdDone[i] = G.CmdEnabled[i] = 0;

    Press(kRowX, 310);  // the start menu's Load
    ASSERT_EQ(RunOnly(Step::StartMenu), Step::StartMenuLoop);
    ASSERT_EQ(RunOnly(Step::StartMenuLoop), Step::LoadWindowStart);
    Press(kRowX, RowY(3));
    ASSERT_EQ(RunOnly(Step::LoadWindowStart), Step::PlayerLoop);

    EXPECT_TRUE(SameStored(StoredValues(), saved));
    EXPECT_EQ(G.PlayerKing, G.Kingdom[player].King);

    // The same turn goes on: no notice, and a press on a used command does nothing.
    Press(150, 515);  // command 1, used before the save
    std::set<Step> seen;
    const int steps = RunStepsUntil(
        [&] {
            seen.insert(CurrentStep);
            return NextStep != Step::PlayerLoop && NextStep != Step::TurnFrame;
        },
        40);
    EXPECT_EQ(steps, -1) << "the frame loop should have kept running";
    EXPECT_EQ(seen, (std::set<Step>{Step::PlayerLoop, Step::TurnFrame}));
    EXPECT_EQ(G.TurnKingdom, player);
    EXPECT_EQ(G.CmdDone[1], 1);
    EXPECT_EQ(G.CmdDone[5], 1);
    EXPECT_EQ(G.CmdEnabled[1], 0);
    EXPECT_EQ(G.TurnMsgPending, 0);
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

TEST_F(ScreensTest, LoadingFromTheStartMenuAtStartUpEqualsLoadingInPlay) {
    StartPlaying(3, 2);
    G.CmdDone[2] = 1;
    G.Kingdom[G.PlayerKingdom].Money = 2.0 / 3.0;
    const auto saved = StoredValues();
    const Int king = G.PlayerKing;
    G.SaveSlot = 2;
    WriteSaveFile();

    Restart();  // nothing played yet
    Press(kRowX, RowY(2));
    ASSERT_EQ(RunOnly(Step::LoadWindowStart), Step::PlayerLoop);
    EXPECT_TRUE(SameStored(StoredValues(), saved));
    EXPECT_EQ(G.PlayerKing, king);
    const Pic face100AtStart = G.PicFace[100];

    StartPlaying(1);
    ReadSlotHeads();
    Press(kRowX, RowY(2));
    ASSERT_EQ(RunOnly(Step::LoadWindowInGame), Step::PlayerLoop);
    EXPECT_TRUE(SameStored(StoredValues(), saved));
    EXPECT_EQ(G.PlayerKing, king);
    EXPECT_GT(face100AtStart, 0);
    EXPECT_GT(G.PicFace[100], 0) << "the era's face is loaded again";
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// Presses that must do nothing, then Cancel: the window stays until Cancel and loads nothing.
TEST_F(ScreensTest, LoadWindowIgnoresEmptyRowsAndPressesBesideTheRows) {
    StartPlaying(1);
    G.SaveSlot = 1;
    WriteSaveFile();  // slot 1 used, the others empty
    G.Year = 1999;
    ReadSlotHeads();

    struct Spot {
        int x, y;
        bool right;
    };
    // clang-format off
    const Spot nothing[] = {
        {kRowX, RowY(2), false},  // an empty slot
        {170, RowY(1), false},    // left of the used row
        {627, RowY(1), false},    // right of it
        {kRowX, 260, false},      // inside the window, above the rows
        {kRowX, RowY(1), true},   // the right button on the used row
    };
    // clang-format on
    script::mouse(0, 0);
    long at = 2;
    for (const Spot& s : nothing) {
        PressLater(at, s.x, s.y, s.right);
        at += 3;
    }
    PressLater(at, kCancelX, kCancelY);
    double pressedCancel = 0;
    script::when([&] { return G.MouseX == kCancelX; }, [&] { pressedCancel = script::now(); });

    ASSERT_EQ(RunOnly(Step::LoadWindowInGame), Step::PlayerLoop);
    EXPECT_EQ(G.Year, 1999) << "nothing was loaded";
    EXPECT_GE(script::frames(), at);
    EXPECT_GE(script::now() - pressedCancel, 0.1 - 1e-9) << "Cancel pauses 0.1 s";

    // The start-menu variant goes back to the menu's loop, without its fade-in.
    Press(kCancelX, kCancelY);
    EXPECT_EQ(RunOnly(Step::LoadWindowStart), Step::StartMenuLoop);
}

TEST_F(ScreensTest, SaveRowsTouchAndAnEmptyRowIsSavedInto) {
    StartPlaying(2);
    struct Case {
        int y, slot;
    };
    for (const Case c : {Case{291, 1}, Case{292, 2}, Case{375, 5}}) {
        fs::remove_all(game_->save());
        ReadSlotHeads();
        G.Month = static_cast<Int>(c.slot);
        Press(kRowX, c.y);
        ASSERT_EQ(RunOnly(Step::SaveWindow), Step::PlayerLoop);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(CrLfLines(ReadBytes(game_->slot(k))).size(), k == c.slot ? 3147u : 5u)
                << "y " << c.y;
    }
    // After a save, the next window shows the new head.
    Press(kItemX, kItemY[2]);
    ASSERT_EQ(RunOnly(Step::SystemMenu), Step::SaveWindow);
    EXPECT_EQ(G.SaveSlotInfo[5].Year, static_cast<Int>(G.Year));
    EXPECT_EQ(G.SaveSlotInfo[5].Month, 5);
}

// "Game saved." follows a save that reached its slot, never one that failed.
TEST_F(ScreensTest, OnlyASaveThatWorkedSaysSo) {
    StartPlaying(2);
    ReadSlotHeads();
    fs::remove(game_->slot(3));
    fs::create_directory(game_->slot(3));  // a slot that cannot be written
    bool savedShown = false;
    script::on_frame([&](long) { savedShown |= G.MsgBoxId == 78; });
    struct Case {
        int slot;
        bool saved;
    };
    for (const Case c : {Case{3, false}, Case{1, true}}) {
        savedShown = false;
        script::clear_errors();
        Press(kRowX, RowY(c.slot));
        ASSERT_EQ(RunOnly(Step::SaveWindow), Step::PlayerLoop);
        EXPECT_EQ(savedShown, c.saved) << "slot " << c.slot;
        EXPECT_EQ(script::errors().size(), c.saved ? 0u : 1u) << "slot " << c.slot;
    }
    script::on_frame(nullptr);
}

TEST_F(ScreensTest, SystemMenuChoicesAndTheRightButton) {
    StartPlaying(1);

    // The press on the Sys button that opened the menu chooses nothing; the right button closes.
    Press(kSysButtonX, kSysButtonY);
    PressLater(5, kSysButtonX, kSysButtonY, true);
    EXPECT_EQ(RunOnly(Step::SystemMenu), Step::PlayerLoop);
    EXPECT_GE(script::frames(), 5);

    // Both buttons down on an item: the item wins.
    script::mouse(kItemX, kItemY[4], true, true);
    EXPECT_EQ(RunOnly(Step::SystemMenu), Step::QuitConfirm);

    // Load reads the heads as the files are at that moment.
    G.SaveSlot = 4;
    WriteSaveFile();
    Press(kItemX, kItemY[3]);
    EXPECT_EQ(RunOnly(Step::SystemMenu), Step::LoadWindowInGame);
    EXPECT_EQ(G.SaveSlotInfo[4].Year, static_cast<Int>(G.Year));

    // No in the question goes back to the same turn; the right button there does nothing.
    const auto before = StoredValues();
    Press(kItemX, kItemY[1]);
    PressLater(3, 390, 200, true);
    PressLater(6, kNoX, kAnswerY);
    EXPECT_EQ(RunOnly(Step::SystemMenu), Step::PlayerLoop);
    EXPECT_GE(script::frames(), 6);
    EXPECT_TRUE(SameStored(StoredValues(), before));
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// Each figure of a used bar sits in its own column: changing one field changes pixels only
// inside its place on the bar's text row (slot 3: row y 316, glyphs 16 pixels high).
TEST_F(ScreensTest, UsedBarShowsEachFigureInItsColumn) {
    for (int k = 1; k <= 5; ++k) G.SaveSlotInfo[k] = SaveSlotSummary{};
    SaveSlotSummary base{};
    base.Year = 1626;
    base.Month = 4;
    base.Kingdom = 12;
    base.CityCount = 9;
    base.GeShaCount = 5;
    auto draw = [](const SaveSlotSummary& s) {
        G.SaveSlotInfo[3] = s;
        std::fill_n(rt_drawing_page(), kScreenW * kScreenH, 0xFF000000u);
        DrawSaveWin();
        return std::vector<uint32_t>(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
    };
    const auto before = draw(base);
    struct Case {
        const char* name;
        Int SaveSlotSummary::*field;
        Int value;
        int x1, x2, y1, y2;  // where the change may show, inclusive
    } cases[] = {
        {"year", &SaveSlotSummary::Year, 1777, 178, 209, 316, 331},
        {"month", &SaveSlotSummary::Month, 8, 235, 242, 316, 331},
        {"kingdom flag and name", &SaveSlotSummary::Kingdom, 13, 288, 383, 316, 331},
        {"city count", &SaveSlotSummary::CityCount, 7, 497, 504, 316, 331},
        {"GeSha count", &SaveSlotSummary::GeShaCount, 3, 600, 607, 316, 331},
    };
    for (const Case& c : cases) {
        SaveSlotSummary changed = base;
        changed.*c.field = c.value;
        const auto after = draw(changed);
        int x1 = kScreenW, x2 = -1, y1 = kScreenH, y2 = -1;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x)
                if (before[y * kScreenW + x] != after[y * kScreenW + x]) {
                    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y),
                    y2 = std::max(y2, y);
                }
        ASSERT_GE(x2, 0) << c.name << " changed nothing";
        EXPECT_TRUE(x1 >= c.x1 && x2 <= c.x2 && y1 >= c.y1 && y2 <= c.y2)
            << c.name << " changed x " << x1 << "-" << x2 << ", y " << y1 << "-" << y2;
    }
}

// The end of a load from either window: the window's own screen fades out (the start
// background from the start menu, the map in play), the loaded game fades in, and message 79
// says the game was loaded.
TEST_F(ScreensTest, ALoadFadesTheCallersScreenThenSaysLoaded) {
    StartPlaying(2);
    G.SaveSlot = 4;
    WriteSaveFile();
    struct Case {
        Step window;
        std::vector<std::pair<int, int>> seen;  // (FadeScreen, MsgBoxId) as frames change them
    } cases[] = {
        {Step::LoadWindowStart, {{0, 0}, {2, 0}, {1, 0}, {1, 79}}},
        {Step::LoadWindowInGame, {{0, 0}, {1, 0}, {1, 79}}},
    };
    for (const Case& c : cases) {
        ReadSlotHeads();
        G.FadeScreen = 0;
        std::vector<std::pair<int, int>> seen;
        script::on_frame([&](long) {
            const std::pair<int, int> now{G.FadeScreen, G.MsgBoxId};
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        });
        Press(kRowX, RowY(4));
        EXPECT_EQ(RunOnly(c.window), Step::PlayerLoop);
        script::on_frame(nullptr);
        EXPECT_EQ(seen, c.seen) << StepName(c.window);
    }
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// The slot windows print in white and leave white as the colour for whatever prints next.
TEST_F(ScreensTest, SlotWindowsPrintInWhiteAndLeaveIt) {
    StartPlaying(1);
    G.SaveSlot = 2;
    WriteSaveFile();
    ReadSlotHeads();
    for (void (*draw)() : {DrawSaveWin, DrawLoadWin}) {
        rt_set_color(rt_make_color_rgb(200, 0, 0));
        std::vector<RtDrawCall> calls;
        rt_note_draws(&calls);
        draw();
        rt_print_string(0, 0, "after");
        rt_note_draws(nullptr);
        int printed = 0;
        for (const RtDrawCall& call : calls) {
            if (!call.printed) continue;
            ++printed;
            EXPECT_EQ(call.colour, 0xFFFFFFFFu) << call.text << " at " << call.x << "," << call.y;
        }
        EXPECT_EQ(printed, 5) << "year, month, two counts, then the text after";
    }
    EXPECT_TRUE(script::errors().empty()) << script::errors().front().message;
}

// A picture to look at: the save window over the game with used and empty slots.
TEST_F(ScreensTest, SaveWindowPicture) {
    StartPlaying(2);
    for (int k : {1, 4}) {
        G.SaveSlot = static_cast<Int>(k);
        G.Month = static_cast<Int>(k + 2);
        WriteSaveFile();
    }
    ReadSlotHeads();
    script::mouse(kRowX, 250);
    PressLater(2, kCancelX, kCancelY);
    script::when([] { return script::frames() >= 1; },
                 [] { testsupport::SaveShot("save-window"); });
    ASSERT_EQ(RunOnly(Step::SaveWindow), Step::PlayerLoop);

    // Used bar 1 shows its year in white from x 178; empty bar 2 shows no text.
    bool white = false;
    for (int x = 178; x < 178 + 32 && !white; ++x)
        for (int y = 274; y < 290 && !white; ++y)
            white = (script::shown_pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_TRUE(white) << "no year text on the used bar";
}

}  // namespace
