// The screens before a game and the player's frame, driven by scripted mouse messages.
#include <algorithm>
#include <vector>

#include "flow/flow_test_support.h"
#include "platform/backend.h"

namespace {

// The kingdom list's columns of counts, as the generated window's headers stand: the window
// is drawn at x 121, its city count header at 219 and its GeSha count header at 292. Each
// count is printed in its own column on its row, 19 pixel rows apart from y 82.
TEST(KingdomChoiceWindow, CountsStandUnderTheirHeaders) {
    flowtest::FreshRun();
    G.ListCount = 3;
    G.ListFirst = 1;
    G.ListLast = 3;
    for (int i = 1; i <= 3; ++i) {
        const int k = 4 + i;
        G.KingdomList[i].Id = static_cast<Int>(k);
        G.Kingdom[k].CityCount = static_cast<Int>(10 + i);
        G.Kingdom[k].GeShaCount = static_cast<Int>(20 + i);
    }
    std::vector<RtDrawCall> calls;
    rt_note_draws(&calls);
    DrawSelectTheKingWin();
    rt_note_draws(nullptr);
    constexpr int kWindowX = 121, kCitiesX = kWindowX + 219, kGeShaX = kWindowX + 292;
    for (int i = 1; i <= 3; ++i) {
        const int y = 82 + 19 * (i - 1);
        auto printedAt = [&](int x) -> std::string {
            for (const RtDrawCall& c : calls)
                if (c.printed && c.x == x && c.y == y) return c.text;
            return "(nothing)";
        };
        EXPECT_EQ(printedAt(kCitiesX), rt_str_integer(static_cast<Int>(10 + i))) << "row " << i;
        EXPECT_EQ(printedAt(kGeShaX), rt_str_integer(static_cast<Int>(20 + i))) << "row " << i;
    }
}

// The era buttons' edges: x 33-218, and y 89-137, 165-213, 239-287, 314-362. Hovering a
// button sets the era; a point just outside leaves the one hovered before.
TEST(EraChoice, ButtonEdges) {
    struct Case {
        int x, y, era;  // 0: outside every button
    } cases[] = {
        {33, 89, 1},   {218, 137, 1}, {32, 100, 0},  {219, 100, 0}, {100, 88, 0},  {100, 138, 0},
        {100, 164, 0}, {33, 165, 2},  {218, 213, 2}, {100, 214, 0}, {100, 238, 0}, {100, 239, 3},
        {100, 287, 3}, {100, 288, 0}, {100, 313, 0}, {100, 314, 4}, {218, 362, 4}, {100, 363, 0},
    };
    for (const Case& c : cases) {
        flowtest::FreshRun();
        const int before = c.era == 4 ? 2 : 4;  // hovered first, on another button
        int frame = 0, era = -1;
        script::on_frame([&](long) {
            ++frame;
            if (frame == 1) script::mouse(100, before == 4 ? 340 : 190);
            if (frame == 3) script::mouse(c.x, c.y);
            if (frame == 5) {
                era = G.Era;
                script::mouse(c.x, c.y, false, true);  // the right button: back
            }
        });
        EraChoiceStep();
        EXPECT_EQ(era, c.era == 0 ? before : c.era) << c.x << "," << c.y;
    }
    script::on_frame(nullptr);
}

// Each command button runs its own command.
TEST(PlayerFrame, EachButtonRunsItsCommand) {
    // clang-format off
    const CommandRoutine expected[] = {nullptr,    Cmd1Work,   Cmd2Alliance, Cmd3Meeting,
                                       Cmd4Attack, Cmd5Search, Cmd6Lesson,   Cmd7Study,
                                       Cmd8Study,  Cmd9Study,  Cmd10Recruit, Cmd11MoveKing};
    // clang-format on
    for (int b = 1; b <= 11; ++b) EXPECT_EQ(CommandOfButton(b), expected[b]) << "button " << b;
    for (int b : {0, 12, 13, -1}) EXPECT_EQ(CommandOfButton(b), nullptr) << "button " << b;
}

// The kingdom list's rows follow the pointer only while HoverOn is 1, and only rows that exist.
TEST(KingdomChoiceWindow, RowUnderThePointer) {
    struct Case {
        int count, first, hoverOn, x, y, expected;
    };
    // clang-format off
    const Case cases[] = {
        {7, 1, 1, 300, 90, 1},   {7, 1, 1, 300, 220, 0},  // the eighth row does not exist
        {7, 1, 1, 147, 98, 1},   {7, 1, 1, 147, 99, 2},   {7, 1, 1, 633, 99, 2},
        {7, 1, 1, 634, 99, 0},   {7, 1, 1, 146, 99, 0},   {12, 1, 1, 300, 270, 0},
        {12, 1, 1, 300, 269, 10}, {12, 3, 1, 300, 90, 3},  {12, 3, 1, 300, 260, 12},
        {12, 3, 0, 300, 90, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        flowtest::FreshRun();
        G.ListCount = static_cast<Int>(c.count);
        for (int i = 1; i <= c.count; ++i) G.KingdomList[i].Id = static_cast<Int>(i + 10);
        G.ListFirst = static_cast<Int>(c.first);
        G.ListLast = static_cast<Int>(c.count <= 10 ? c.count : c.first + 9);
        G.HoverOn = static_cast<Int>(c.hoverOn);
        G.ListSel = 5;
        G.MouseX = c.x;
        G.MouseY = c.y;
        DrawSelectTheKingWin();
        EXPECT_EQ(G.ListSel, c.expected) << c.count << " rows from " << c.first << ", hover "
                                         << c.hoverOn << ", pointer " << c.x << "," << c.y;
    }
}

// The title's prompt box blinks between alpha 0 and 255: up by 2, 255 at the top, down by 2.
TEST(Title, BlinkStaysWithinItsRange) {
    flowtest::FreshRun();
    std::vector<int> alphas;
    script::on_frame([&](long) {
        if (CurrentStep != Step::Title) return;
        alphas.push_back(G.BlinkAlpha);
        if (alphas.size() == 700) script::mouse(600, 100, true);
        if (alphas.size() > 700) throw flowtest::RunDone{};
    });
    NextStep = Step::Title;
    flowtest::RunUntilDone();
    // The fade-in's frames come first and do not touch the blink.
    auto top = std::find(alphas.begin(), alphas.end(), 255);
    ASSERT_NE(top, alphas.end());
    EXPECT_EQ(*(top - 1), 254);
    EXPECT_EQ(*(top + 1), 253);
    for (int a : alphas) {
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 255);
    }
    auto bottom = std::find(top, alphas.end(), 1);
    ASSERT_NE(bottom, alphas.end());
    EXPECT_EQ(*(bottom + 1), 0);
    EXPECT_EQ(*(bottom + 2), 2);
}

// Where a press in the start menu leads; a press elsewhere does nothing (the test then
// presses on Load to end the loop).
TEST(StartMenu, PressTargets) {
    struct Case {
        int x, y;
        Step expected;
    };
    for (const Case& c :
         {Case{400, 299, Step::EraChoice}, Case{340, 279, Step::EraChoice},
          Case{458, 300, Step::LoadWindowStart}, Case{400, 320, Step::LoadWindowStart},
          Case{339, 290, Step::None}, Case{459, 290, Step::None}, Case{400, 278, Step::None},
          Case{400, 321, Step::None}}) {
        flowtest::FreshRun();
        int frame = 0;
        script::on_frame([&](long) {
            ++frame;
            if (frame == 1) script::mouse(c.x, c.y, true);
            if (frame == 20) script::mouse(400, 310, true);  // Load
        });
        StartMenuLoopStep();
        if (c.expected == Step::None) {
            EXPECT_EQ(NextStep, Step::LoadWindowStart) << c.x << "," << c.y;
            EXPECT_GE(frame, 20);
        } else {
            EXPECT_EQ(NextStep, c.expected) << c.x << "," << c.y;
            EXPECT_LT(frame, 20);
        }
    }
}

// New game: the menu window disappears from the shown page, then 1.5 s pass before the era
// choice.
TEST(StartMenu, NewGameClearsTheMenuThenPauses) {
    flowtest::FreshRun();
    G.PicStartBG = flowtest::SolidPic(0xFF808080, 800, 600);
    G.PicBeginWin = flowtest::SolidPic(0xFF4080C0, 200, 100);
    double lastCopy = 0;
    uint32_t menuFirst = 0;
    script::on_frame([&](long frame) {
        lastCopy = script::now();
        if (frame == 1) {
            menuFirst = script::shown_pixel(400, 300);
            script::mouse(400, 290, true);
        }
    });
    StartMenuLoopStep();
    EXPECT_EQ(NextStep, Step::EraChoice);
    EXPECT_EQ(menuFirst, 0xFF4080C0u);
    EXPECT_EQ(script::shown_pixel(400, 300), 0xFF808080u);
    EXPECT_GE(script::now() - lastCopy, 1.5);
}

// The era choice shows the story of the last era button the pointer rested on; a left press
// outside the buttons does nothing, the right button goes back to the start menu.
TEST(EraChoice, HoverPressAndBack) {
    flowtest::FreshRun();
    std::vector<int> eras;
    int frame = 0;
    script::on_frame([&](long) {
        ++frame;
        eras.push_back(G.Era);
        switch (frame) {
            case 2: script::mouse(100, 250); break;               // era 3
            case 4: script::mouse(100, 300); break;               // between buttons
            case 6: script::mouse(500, 500, true); break;         // a press on nothing
            case 8: script::mouse(219, 100, false, true); break;  // right button: back
        }
    });
    EraChoiceStep();
    EXPECT_EQ(eras.front(), 1);
    EXPECT_EQ(eras[3], 3);
    EXPECT_EQ(eras[5], 3);
    EXPECT_EQ(eras[7], 3);
    EXPECT_EQ(NextStep, Step::StartMenuLoop);
}

// A left press on an era button chooses it and reads its files before the kingdom choice.
TEST(EraChoice, PressReadsTheEra) {
    flowtest::FreshRun();
    rt_enter_program_folder();
    rt_chdir(".\\Tolvaranth");
    script::on_frame([](long frame) {
        if (frame == 2) script::mouse(218, 287, true);  // era 3's corner
    });
    EraChoiceStep();
    EXPECT_EQ(NextStep, Step::KingdomChoice);
    EXPECT_EQ(G.Era, 3);
    EXPECT_EQ(G.Year, 1627);
    EXPECT_EQ(G.Month, 6);
    EXPECT_TRUE(script::errors().empty());
}

// The kingdom list scrolls one row per accepted press and stops at its end; "no" in the
// confirmation keeps the list where it stood, and Back returns to the era choice.
TEST(KingdomChoice, ScrollRefuseAndBack) {
    flowtest::FreshRun();
    for (int k = 1; k <= 30; ++k) G.Kingdom[k].Alive = k % 2;  // 15 living: 1, 3, ..., 29
    std::vector<int> firsts;
    int frame = 0, confirmed = 0;
    script::on_frame([&](long) {
        ++frame;
        if (G.HoverOn == 0 && G.PlayerKingdom != 0) ++confirmed;
        if (frame <= 16) {  // eight presses on the down arrow; only five can scroll
            script::mouse(640, 255, frame % 2 == 1);
            if (frame % 2 == 0) firsts.push_back(G.ListFirst);
        }
        if (frame == 20) script::mouse(300, 89 + 19 * 9, true);  // the last row shown
        if (frame == 22) script::mouse(420, 324, true);          // no
        if (frame == 23) script::mouse(420, 324, false);
        if (frame == 26) script::mouse(630, 40, true);  // Back
    });
    KingdomChoiceStep();
    EXPECT_EQ(firsts,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6}));  // before each press takes effect
    EXPECT_GT(confirmed, 0);
    EXPECT_EQ(G.PlayerKingdom, 0);
    EXPECT_EQ(G.ListFirst, 6);
    EXPECT_EQ(G.ListLast, 15);
    EXPECT_EQ(NextStep, Step::EraChoice);
}

// A list left following the pointer by an earlier screen follows it from the first frame; the
// confirmed row's kingdom is the player's, and yes shows the welcome and fades out.
TEST(KingdomChoice, ConfirmTheRowUnderThePointer) {
    flowtest::FreshRun();
    for (int k = 1; k <= 30; ++k) G.Kingdom[k].Alive = k % 2;  // 1, 3, 5, ...
    G.HoverOn = 1;
    int firstSel = -1, frame = 0;
    bool welcome = false;
    script::mouse(300, 80 + 19 * 2 + 5, true);  // the third row, held from the start
    script::on_frame([&](long) {
        ++frame;
        if (frame == 1) firstSel = G.ListSel;
        if (G.MsgBoxId == 80) welcome = true;
        if (frame == 3) script::mouse(372, 324, true);  // yes
    });
    KingdomChoiceStep();
    EXPECT_EQ(firstSel, 3);
    EXPECT_EQ(G.PlayerKingdom, 5);
    EXPECT_TRUE(welcome);
    EXPECT_EQ(G.FadeScreen, 2);
    EXPECT_EQ(NextStep, Step::NewGame);
}

// The quit question: no returns to the turn, between the buttons nothing happens, yes shows
// the farewell and ends the program.
TEST(QuitConfirm, NoAndYes) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    int frame = 0;
    script::on_frame([&](long) {
        ++frame;
        if (frame == 1) script::mouse(400, 324, true);  // between yes and no
        if (frame == 5) script::mouse(420, 324, true);
    });
    QuitConfirm();
    EXPECT_EQ(NextStep, Step::PlayerLoop);
    EXPECT_GE(frame, 5);

    bool farewell = false;
    script::on_frame([&](long) {
        if (G.DialogId == 59) farewell = true;
    });
    script::mouse(372, 324, true);
    EXPECT_THROW(QuitConfirm(), script::ProgramEnded);
    EXPECT_TRUE(farewell);
    EXPECT_TRUE(script::end_prompt_shown());
}

// What a press in the player's frame leads to.
TEST(PlayerFrame, PressTargets) {
    struct Case {
        const char* what;
        int x, y;
        std::function<void()> change;
        Step expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Msg button", 158, 147, [] {}, Step::InfoMenu},
        {"Sys button", 239, 167, [] {}, Step::SystemMenu},
        {"empty map", 600, 300, [] {}, Step::TurnFrame},
        {"used visit", 350, 510, [] { G.CmdDone[3] = 1; }, Step::TurnFrame},
        {"disabled recruit", 440, 560, [] {}, Step::TurnFrame},
        {"between buttons", 205, 500, [] {}, Step::TurnFrame},
        // The command runs and returns to the frame: a held button closes the search's dialog
        // and its message (nobody free to find).
        {"usable search", 540, 510, [] {}, Step::PlayerLoop},
        {"Msg button's far corner", 194, 167, [] {}, Step::InfoMenu},
        {"between Msg and Sys", 198, 157, [] {}, Step::TurnFrame},
    };
    // clang-format on
    for (const Case& c : cases) {
        flowtest::FreshRun();
        flowtest::SmallWorld();
        c.change();
        TurnFrame();
        G.TurnMsgPending = 0;
        script::mouse(c.x, c.y, true);
        PlayerLoop();
        EXPECT_EQ(NextStep, c.expected) << c.what;
    }
}

// Owning all 64 cities ends the game at the next visit, before anything is shown.
TEST(PlayerFrame, VictoryBeforeAnything) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.Kingdom[1].CityCount = 64;
    G.TurnMsgPending = 1;
    long before = script::frames();
    PlayerLoop();
    EXPECT_EQ(NextStep, Step::Ending);
    EXPECT_EQ(script::frames(), before);
    EXPECT_EQ(G.TurnMsgPending, 1);
}

// The turn notice shows once per turn; the end-of-turn question's "no" keeps the turn, "yes"
// ends it.
TEST(PlayerFrame, NoticeOnceAndEndOfTurnQuestion) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    int notices = 0, frame = 0;
    bool noticeUp = false;
    script::on_frame([&](long) {
        ++frame;
        if (G.MsgBoxId == 41 && !noticeUp) ++notices;
        noticeUp = G.MsgBoxId == 41;
        if (frame == 200) script::mouse(640, 560, true);  // end of turn
        if (frame == 202) script::mouse(420, 324, true);  // no
        if (frame == 203) script::mouse(420, 324, false);
        if (frame == 300) script::mouse(640, 560, true);
        if (frame == 302) script::mouse(372, 324, true);  // yes
        if (G.MsgBoxId == 40) throw flowtest::RunDone{};  // the next kingdom's notice
    });
    NextStep = Step::TurnStart;
    flowtest::RunUntilDone();
    EXPECT_EQ(notices, 1);
    EXPECT_GT(frame, 302);
    EXPECT_EQ(G.TurnKingdom, 2);
}

// The end-of-turn question: the right button does nothing, no comes back after 0.1 s, yes
// goes on to the end of the turn at once.
TEST(PlayerFrame, EndOfTurnQuestionAnswers) {
    struct Case {
        int x;
        Step expected;
        double minPause, maxPause;
    };
    for (const Case& c :
         {Case{420, Step::PlayerLoop, 0.1, 0.2}, Case{372, Step::EndOfTurn, 0, 0}}) {
        flowtest::FreshRun();
        flowtest::SmallWorld();
        TurnFrame();
        G.TurnMsgPending = 0;
        script::mouse(640, 560, true);  // button 12
        int frame = 0;
        double pressed = 0;
        script::on_frame([&](long) {
            ++frame;
            if (frame == 2) script::mouse(c.x, 324, false, true);
            if (frame == 4) {
                script::mouse(c.x, 324, true);
                pressed = script::now();
            }
        });
        PlayerLoop();
        EXPECT_EQ(NextStep, c.expected) << c.x;
        EXPECT_GE(frame, 5) << c.x;
        const double pause = script::now() - pressed;
        EXPECT_GE(pause, c.minPause) << c.x;
        EXPECT_LE(pause, c.maxPause + 1.0 / 120) << c.x;
    }
}

}  // namespace
