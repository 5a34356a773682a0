// The scripted backend: virtual time, budgets, scripted mouse, error answers, the end.
#include "fixture.h"
#include "platform/backend.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

using ScriptedTest = RuntimeTest;

}  // namespace

TEST_F(ScriptedTest, ClockAdvancesByFramesAndIdles) {
    EXPECT_EQ(rt_timer(), 36000.0);
    // Each copy advances the clock by 1/120 s, so 120 copies add exactly one second: 36000 becomes
    // 36001.
    for (int i = 0; i < 120; ++i) rt_screen_copy();
    EXPECT_EQ(script::frames(), 120);
    EXPECT_EQ(rt_timer(), 36001.0);
    // One more copy puts the clock at 36001.00833…, and rt_timer reports that rounded to whole
    // milliseconds, 36001.008, while script::now keeps the exact value.
    rt_screen_copy();
    EXPECT_EQ(rt_timer(), 36001.008) << "1 ms steps";
    rt_idle(0.25);
    EXPECT_DOUBLE_EQ(script::now(), 36001.0 + 1.0 / 120 + 0.25);
    // A negative idle leaves the clock where it was.
    rt_idle(-1);
    EXPECT_DOUBLE_EQ(script::now(), 36001.0 + 1.0 / 120 + 0.25);
}

// The game's own pauses on the virtual clock: the start is taken on a whole millisecond, and
// each ends at the first reading its length later, across midnight without waiting a day.
TEST_F(ScriptedTest, PausesEndAtTheFirstReadingPastTheirLength) {
    // Each case gives the clock at the start, the pause to run, the DelayStart it should record
    // and the rt_timer reading when it returns.
    struct Case {
        double start;
        void (*pause)();
        double delayStart, end;
    } cases[] = {
        {36000.0, Pause100ms, 36000.0, 36000.1},        {36000.0004, Pause150ms, 36000.0, 36000.15},
        {45296.789, Pause1500ms, 45296.789, 45298.289}, {86399.95, Pause100ms, 86399.95, 0.05},
        {86399.9, Pause1500ms, 86399.9, 1.4},
    };
    // Traced: 36000.0004 records 36000.0, so 150 ms later ends at 36000.15; 86399.95 plus 0.1
    // passes the 86400-second day and ends at 0.05.
    for (auto c : cases) {
        script::set_clock(c.start);
        c.pause();
        EXPECT_DOUBLE_EQ(G.DelayStart, c.delayStart) << c.start;
        EXPECT_NEAR(rt_timer(), c.end, 1e-9) << c.start;
        // The pause idles only up to its end, so the exact clock sits within a millisecond of the
        // rounded reading.
        EXPECT_NEAR(script::now(), c.end, 0.001) << "no time beyond the pause: " << c.start;
    }
    // Back-to-back pauses add up exactly, 36000.0 + 0.1 + 0.1, and neither counts a frame.
    script::set_clock(36000.0);
    Pause100ms();
    Pause100ms();
    EXPECT_NEAR(script::now(), 36000.2, 1e-9) << "two pauses in a row";
    EXPECT_EQ(script::frames(), 0) << "a pause copies nothing";
}

TEST_F(ScriptedTest, BudgetsStopARunThatMakesNoProgress) {
    // With a budget of 10 frames, the eleventh copy throws Stalled.
    script::set_frame_limit(10);
    for (int i = 0; i < 10; ++i) rt_screen_copy();
    EXPECT_THROW(rt_screen_copy(), script::Stalled);

    // Install clears the frame budget, so only the two-second time limit applies here: 1.5 s
    // passes, and a further second would reach 2.5 s and throws.
    script::install(dir().string());
    script::set_time_limit(2);
    rt_idle(1.5);
    EXPECT_THROW(rt_idle(1), script::Stalled);

    script::install(dir().string());
    // Reading the clock over and over without idling or copying throws Stalled, with a message
    // that names the clock.
    try {
        for (;;) rt_timer();  // a wait that never idles can never end in virtual time
    } catch (const script::Stalled& e) {
        EXPECT_NE(std::string(e.what()).find("clock"), std::string::npos) << e.what();
    }
    script::install(dir().string());
    // A hundred thousand reads spread over a hundred copies throw nothing, because each copy
    // counts as progress.
    for (int i = 0; i < 100; ++i) {
        for (int k = 0; k < 1000; ++k) rt_timer();
        rt_screen_copy();  // a busy loop that shows frames is not a spin
    }
}

TEST_F(ScriptedTest, ClickIsReleasedAfterItsFrames) {
    // The press stays held for two copies: after one copy there is no new event, and after the
    // second the release arrives at the click's position.
    script::click(5, 6, 2);
    ASSERT_TRUE(rt_mouse_take());
    EXPECT_TRUE(rt_mouse_button(1));
    rt_screen_copy();
    EXPECT_FALSE(rt_mouse_take()) << "still held after one copy";
    rt_screen_copy();
    ASSERT_TRUE(rt_mouse_take());
    EXPECT_FALSE(rt_mouse_button(1));
    EXPECT_EQ(rt_mouse_x(), 5);
    EXPECT_EQ(rt_mouse_y(), 6);

    script::click(7, 8, 1, true);
    script::mouse(9, 9);
    // Draining the queue leaves the last scripted position, x = 9, and button 2 not held.
    while (rt_mouse_take()) {}
    EXPECT_FALSE(rt_mouse_button(2));
    EXPECT_EQ(rt_mouse_x(), 9);
}

TEST_F(ScriptedTest, HooksRunAfterEveryCopy) {
    std::vector<long> seen;
    // The hook receives the frame count after each copy, so five copies give 1 to 5.
    script::on_frame([&](long frame) { seen.push_back(frame); });
    int fired = 0;
    // The action fires once, at frame 3, even though its condition still holds at frames 4 and 5.
    script::when([] { return script::frames() >= 3; },
                 [&] {
                     ++fired;
                     script::mouse(1, 2, true);
                 });
    for (int i = 0; i < 5; ++i) rt_screen_copy();
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(rt_mouse_take());
}

TEST_F(ScriptedTest, ErrorAnswersContinueOrEnd) {
    // With no answer installed the error is recorded as "Overflow" and the run continues.
    rt_error(kErrOverflow);
    EXPECT_EQ(script::errors().size(), 1u);
    EXPECT_EQ(script::errors()[0].message, "Overflow");
    // This answer continues every error except path-not-found, which throws ProgramFailed and is
    // still recorded; the end prompt is not shown.
    script::set_error_answer(
        [](const script::ErrorReport& e) { return e.number != kErrPathNotFound; });
    rt_error(kErrPastEnd);
    EXPECT_THROW(rt_error(kErrPathNotFound), script::ProgramFailed);
    EXPECT_EQ(error_numbers(), (std::vector<int>{kErrOverflow, kErrPastEnd, kErrPathNotFound}));
    EXPECT_FALSE(script::end_prompt_shown());
    script::clear_errors();
    EXPECT_TRUE(script::errors().empty());
}

// A backend that keeps the default failure (the window backend does): "no" to an error report
// and a failed game both end the process with code 1 and say why on stderr.
TEST(FailedGame, EndsWithAFailureCode) {
    // end_program exits with 0, so the expected code 1 also shows that a refused error does not
    // end through end_program.
    struct NoAnswer final : RtBackend {
        std::string program_folder() override { return "."; }
        double clock() override { return 0.0; }
        void idle(double) override {}
        void before_copy() override {}
        void present(const uint32_t*) override {}
        void set_caption(std::string_view) override {}
        bool ask_error(int, std::string_view, std::string_view) override { return false; }
        [[noreturn]] void end_program() override { std::exit(0); }
    };
    EXPECT_EXIT(
        {
            static NoAnswer backend;
            rt_install_backend(&backend);
            rt_error(kErrFileNotFound);
        },
        ::testing::ExitedWithCode(1),
        "Unhandled Error #53.*cannot go on: an error report was answered no");
    // With no backend installed, rt_fail still ends with code 1 and prints its reason.
    EXPECT_EXIT(
        {
            rt_install_backend(nullptr);
            rt_fail("the step Title named no next step");
        },
        ::testing::ExitedWithCode(1), "cannot go on: the step Title named no next step");
}

TEST_F(ScriptedTest, EndShowsThePromptOnTheShownPage) {
    // The whole screen is one colour, so any pixel outside the prompt that differs from it counts
    // as a change.
    rt_fill_rect(0, 0, 799, 599, 0xff336699u);
    rt_screen_copy();
    EXPECT_THROW(rt_end(), script::ProgramEnded);
    EXPECT_TRUE(script::end_prompt_shown());
    int white = 0, changedElsewhere = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            uint32_t p = script::shown_pixel(x, y);
            // The prompt occupies rows 576 to 591 and the first 200 columns, room for 25
            // characters 8 pixels wide; more than 100 of its pixels must be white.
            bool inPrompt = y >= 576 && y < 592 && x < 25 * 8;
            if (inPrompt && p == 0xffffffffu)
                ++white;
            else if (p != 0xff336699u)
                ++changedElsewhere;
        }
    EXPECT_GT(white, 100);
    EXPECT_EQ(changedElsewhere, 0);
    // The prompt is drawn only on the shown page, and drawing it counts no frame.
    EXPECT_EQ(script::drawing_pixel(10, 590), 0xff336699u) << "the drawing page keeps its picture";
    EXPECT_EQ(script::frames(), 1) << "showing the prompt is not a frame";
}

TEST_F(ScriptedTest, FoldersAndCaption) {
    fs::create_directories("prog/Tolvaranth");
    fs::path prog = fs::canonical("prog");
    script::install(prog.string());
    rt_enter_program_folder();
    EXPECT_EQ(fs::current_path(), prog);
    // A missing folder reports path-not-found and leaves the working folder unchanged; an existing
    // folder is entered, and the error count stays at one.
    rt_chdir(".\\Missing");
    EXPECT_EQ(error_numbers(), std::vector<int>{kErrPathNotFound});
    EXPECT_EQ(fs::current_path(), prog) << "the working folder stays";
    rt_chdir(".\\Tolvaranth");
    EXPECT_EQ(fs::current_path(), prog / "Tolvaranth");
    EXPECT_EQ(script::errors().size(), 1u);
    rt_set_caption("Tolvaranth");
    EXPECT_EQ(script::caption(), "Tolvaranth");
}

TEST_F(ScriptedTest, InstallStartsAfresh) {
    // Every piece of state set up here should be gone after the install below: the frame, queued
    // and pending mouse events, the input file, the recorded error and the frame budget.
    rt_fill_rect(0, 0, 799, 599, 0xffffffffu);
    rt_screen_copy();
    rt_mouse_push(10, 10, true, false);
    rt_mouse_take();
    rt_mouse_push(20, 20, true, false);
    rt_open_input(2, "nothing");  // reports, stays closed
    write_file("f.dat", "1\r\n");
    rt_open_input(1, "f.dat");
    script::set_frame_limit(1);
    script::install(dir().string(), 1000.0);
    EXPECT_EQ(script::now(), 1000.0);
    EXPECT_EQ(script::frames(), 0);
    EXPECT_TRUE(script::errors().empty());
    EXPECT_EQ(script::shown_pixel(3, 3), 0xff000000u);
    EXPECT_EQ(script::drawing_pixel(3, 3), 0xff000000u);
    EXPECT_FALSE(rt_mouse_take());
    EXPECT_EQ(rt_mouse_x(), 0);
    EXPECT_FALSE(rt_mouse_button(1));
    int16_t v = 5;
    // Install closed file 1, so reading from it reports bad file number.
    rt_input(1, v);
    EXPECT_EQ(error_numbers(), std::vector<int>{kErrBadFileNumber});
    rt_screen_copy();
    rt_screen_copy();  // the old frame budget is gone
}

TEST_F(ScriptedTest, SavedFrameLoadsBackAsTheSamePicture) {
    // Each column gets its own colour (x % 256, x / 4, 77), so a shifted or mis-decoded reload
    // would not match.
    for (int x = 0; x < kScreenW; ++x)
        rt_fill_rect(x, 0, x, 599, rt_make_color_rgb(x % 256, x / 4, 77));
    rt_print_string(10, 10, "1620");
    rt_screen_copy();
    ASSERT_TRUE(script::save_png("frame.png"));
    std::vector<uint32_t> shown(rt_shown_page(), rt_shown_page() + kScreenW * kScreenH);
    int32_t pic = rt_load_image("frame.png");
    ASSERT_GE(pic, 1);
    rt_fill_rect(0, 0, 799, 599, 0xff000000u);
    rt_put_image(0, 0, pic, 799, 599);
    // The reloaded PNG, put at 0,0 on a black page, reproduces the shown page pixel for pixel.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), rt_drawing_page()));
}

TEST_F(ScriptedTest, RandomIsUniformInRangeAndReseedable) {
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 1000; ++i) v.push_back(rt_rnd());
        return v;
    };
    auto first = draw();
    script::install(dir().string());
    // Install restarts the unseeded sequence, the same seed repeats its own sequence, and that
    // seeded sequence differs from the default one.
    EXPECT_EQ(draw(), first) << "install starts the same sequence";
    rt_randomize(1620.0);
    auto a = draw();
    rt_randomize(1620.0);
    EXPECT_EQ(draw(), a);
    EXPECT_NE(a, first);
    int buckets[64] = {};
    rt_randomize();
    for (int i = 0; i < 64000; ++i) {
        double r = rt_rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Since r is in [0,1), floor(r * 64) falls in 0 to 63; 64000 draws should put about 1000
        // in each bucket, within 150.
        ++buckets[static_cast<int>(std::floor(r * 64))];
    }
    for (int b : buckets) EXPECT_NEAR(b, 1000, 150);
}

TEST_F(ScriptedTest, WithoutABackendErrorsArePrintedAndContinued) {
    rt_install_backend(nullptr);
    // Without a backend the error is printed and the run continues.
    rt_error(kErrFileNotFound);  // printed, answered "continue"
    double t = rt_timer();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    // The real clock reads seconds since midnight, rounded to whole milliseconds: 45296.789 would
    // pass, 45296.7891 would not.
    EXPECT_EQ(t, std::floor(t * 1000 + 0.5) / 1000) << "1 ms steps";
    rt_screen_copy();
    // Installing again brings back the scripted backend with no errors recorded.
    script::install(dir().string());
    EXPECT_TRUE(script::errors().empty());
}
