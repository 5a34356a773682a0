// The scripted backend: the game runs on the test's thread against a virtual clock, with
// mouse messages and answers to error reports supplied by the test.
#include "platform/scripted.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/runtime.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace script {
namespace {

// Virtual time in ticks of 1/120,000,000 s: a frame (1/120 s) and a millisecond are both
// whole numbers of ticks, so readings never drift.
constexpr int64_t kTicksPerSecond = 120'000'000;
// One frame is 1,000,000 ticks and one millisecond is 120,000 ticks, both exact.
constexpr int64_t kTicksPerFrame = kTicksPerSecond / 120;
// The clock is read as ticks modulo a day, so readings wrap at midnight while `ticks` itself keeps
// growing.
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// The clock may be read this many times with no page copy and no idle in between before the run is
// judged stuck.
constexpr long kSpinReads = 10'000'000;
constexpr long kDefaultFrameLimit = 100'000;
constexpr double kDefaultTimeLimit = 3'600.0;

// Rounds to the nearest tick, so 0.5 s gives 60,000,000 ticks.
int64_t to_ticks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

// A button release queued by click, pushed at the first page copy whose frame number reaches
// `frame`.
struct Release {
    long frame;
    int x, y;
};

// A one-shot pair: `action` runs at the first page copy where `cond` holds, and is then dropped.
struct When {
    std::function<bool()> cond;
    std::function<void()> action;
};

struct State {
    std::string programFolder;
    int64_t ticks = 0;  // since midnight of the start day, never wrapped
    long frames = 0;
    long frameLimit = kDefaultFrameLimit;
    // The frame and time budgets are measured from these bases, so a budget set mid-run counts
    // only what follows it.
    long frameBase = 0;
    int64_t timeLimit = to_ticks(kDefaultTimeLimit);
    int64_t timeBase = 0;
    // Cleared by idle and before_copy; clock() throws once it passes kSpinReads.
    long readsSinceProgress = 0;
    std::vector<Release> releases;
    FrameHook hook;
    std::vector<When> whens;
    std::function<bool(const ErrorReport&)> answer;
    std::vector<ErrorReport> errors;
    bool endPrompt = false;
    bool copying = false;  // a page copy is under way (the end prompt is shown without one)
    std::string caption;
    std::vector<std::string> sounds;
};

State g;

// Throws once the virtual time since timeBase exceeds the limit; the default 3,600 s is
// 432,000,000,000 ticks.
void check_time() {
    if (g.ticks - g.timeBase > g.timeLimit)
        throw Stalled("virtual-time budget of " +
                      std::to_string(static_cast<double>(g.timeLimit) / kTicksPerSecond) +
                      " s used up at frame " + std::to_string(g.frames));
}

class ScriptedBackend final : public RtBackend {
public:
    std::string program_folder() override { return g.programFolder; }

    double clock() override {
        if (++g.readsSinceProgress > kSpinReads)
            throw Stalled("the clock was read " + std::to_string(kSpinReads) +
                          " times with no page copy and no idle: a wait that cannot end");
        return static_cast<double>(g.ticks % kTicksPerDay) / kTicksPerSecond;
    }

    // A zero or negative wait advances nothing, but it still counts as progress for the spin
    // check.
    void idle(double seconds) override {
        g.readsSinceProgress = 0;
        if (seconds > 0) g.ticks += to_ticks(seconds);
        check_time();
    }

    // Advances one frame's time and marks the copy, so that only the next present is counted as a
    // frame.
    void before_copy() override {
        g.readsSinceProgress = 0;
        g.ticks += kTicksPerFrame;
        g.copying = true;
    }

    // Order at each counted copy: due releases are pushed, then the hook runs, then the whens,
    // then both budgets are checked. A click at frame 5 held 1 frame is released here at frame 6.
    void present(const uint32_t*) override {
        if (!g.copying) return;
        g.copying = false;
        long frame = ++g.frames;
        // The index advances only when nothing is erased, so an element moved into slot i is still
        // tested.
        for (size_t i = 0; i < g.releases.size();) {
            if (g.releases[i].frame <= frame) {
                rt_mouse_push(g.releases[i].x, g.releases[i].y, false, false);
                g.releases.erase(g.releases.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (g.hook) {
            FrameHook hook = g.hook;  // the hook may replace itself
            hook(frame);
        }
        for (size_t i = 0; i < g.whens.size();) {
            // The action is moved out and its entry erased before it runs, so it runs once even if
            // it calls when() and the vector grows.
            if (g.whens[i].cond()) {
                auto action = std::move(g.whens[i].action);
                g.whens.erase(g.whens.begin() + static_cast<long>(i));
                action();
            } else {
                ++i;
            }
        }
        // Allows frameLimit copies past the base and throws at the next one; with a limit of 100
        // set at frame 0, it throws at frame 101.
        if (g.frames - g.frameBase > g.frameLimit)
            throw Stalled("frame budget of " + std::to_string(g.frameLimit) +
                          " page copies used up");
        check_time();
    }

    void set_caption(std::string_view caption) override { g.caption = caption; }

    // Every report is recorded before it is answered; with no answer set, the program continues.
    bool ask_error(int number, std::string_view message, std::string_view line) override {
        ErrorReport report{number, std::string(message), std::string(line)};
        g.errors.push_back(report);
        return g.answer ? g.answer(report) : true;
    }

    // The flag is set before the throw, so a test catching ProgramEnded can still check
    // end_prompt_shown().
    [[noreturn]] void end_program() override {
        g.endPrompt = true;
        throw ProgramEnded("the program ended at its end prompt");
    }

    [[noreturn]] void fail_program(std::string_view why) override {
        throw ProgramFailed("the program failed: " + std::string(why));
    }

    // Tests never open an audio device; they see what the game asked for.
    bool plays_sound() override { return false; }
    void sound_requested(std::string_view what) override { g.sounds.emplace_back(what); }
};

ScriptedBackend g_backend;

}  // namespace

// Replaces all state, so hooks, budgets, queued releases, errors and sounds from an earlier run
// are gone.
void install(const std::string& programFolder, double clockStart) {
    g = State{};
    g.programFolder = programFolder;
    g.ticks = to_ticks(clockStart);
    g.timeBase = g.ticks;
    rt_install_backend(&g_backend);
    rt_internal::reset_core();
}

// Unlike the backend's clock(), this reading does not count toward the spin check.
double now() { return static_cast<double>(g.ticks % kTicksPerDay) / kTicksPerSecond; }

// Keeps the current day and moves within it. At day 1, 10:00, setting 8:00 moves back two hours,
// and timeBase moves by the same amount, so the time budget already spent stays the same.
void set_clock(double secondsSinceMidnight) {
    int64_t target = to_ticks(secondsSinceMidnight);
    int64_t day = g.ticks - g.ticks % kTicksPerDay;
    g.timeBase += day + target - g.ticks;  // moving the clock is not time spent
    g.ticks = day + target;
}

long frames() { return g.frames; }

void mouse(int x, int y, bool left, bool right) { rt_mouse_push(x, y, left, right); }

// Presses the left button unless `right` is set. With holdFrames of 0 or less, the release is
// queued at once and its pending entry is removed.
void click(int x, int y, int holdFrames, bool right) {
    rt_mouse_push(x, y, !right, right);
    g.releases.push_back({g.frames + std::max(holdFrames, 0), x, y});
    if (holdFrames <= 0) {
        rt_mouse_push(x, y, false, false);
        g.releases.pop_back();
    }
}

void on_frame(FrameHook hook) { g.hook = std::move(hook); }

void when(std::function<bool()> cond, std::function<void()> action) {
    g.whens.push_back({std::move(cond), std::move(action)});
}

void set_frame_limit(long maxFrames) {
    g.frameLimit = maxFrames;
    g.frameBase = g.frames;
}

void set_time_limit(double maxVirtualSeconds) {
    g.timeLimit = to_ticks(maxVirtualSeconds);
    g.timeBase = g.ticks;
}

void set_error_answer(std::function<bool(const ErrorReport&)> answer) {
    g.answer = std::move(answer);
}
const std::vector<ErrorReport>& errors() { return g.errors; }
void clear_errors() { g.errors.clear(); }

bool end_prompt_shown() { return g.endPrompt; }

// Pages are row-major, kScreenW pixels to a row.
uint32_t shown_pixel(int x, int y) { return rt_shown_page()[y * kScreenW + x]; }
uint32_t drawing_pixel(int x, int y) { return rt_drawing_page()[y * kScreenW + x]; }

// Each pixel's bits 16–23, 8–15 and 0–7 become the R, G and B bytes, and its top byte is dropped.
// Returns true when stb_image_write reports success.
bool save_png(const std::string& path, bool shownPage) {
    const uint32_t* page = shownPage ? rt_shown_page() : rt_drawing_page();
    std::vector<unsigned char> rgba(static_cast<size_t>(kScreenW) * kScreenH * 4);
    for (size_t i = 0; i < static_cast<size_t>(kScreenW) * kScreenH; ++i) {
        uint32_t p = page[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(p >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(p);
        rgba[i * 4 + 3] = 255;  // the page is opaque on screen
    }
    return stbi_write_png(path.c_str(), kScreenW, kScreenH, 4, rgba.data(), kScreenW * 4) != 0;
}

std::string caption() { return g.caption; }

const std::vector<std::string>& sounds() { return g.sounds; }

}  // namespace script
