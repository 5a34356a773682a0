// The scripted backend for tests: no window, a virtual clock, mouse messages fed by the test.
// The game runs on the test's own thread; the test acts at each page copy through a hook.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace script {

// Thrown out of the game when it ends the program (the end prompt, or "no" to an error).
struct ProgramEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The program ended with a failure code ("no" to an error report, a step naming no next
// step); what() says why.
struct ProgramFailed : ProgramEnded {
    using ProgramEnded::ProgramEnded;
};
// Thrown when a run stops making progress (frame or virtual-time budget used up).
struct Stalled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ErrorReport {
    int number;
    std::string message;
    std::string line;
};

// Installs a fresh scripted backend: virtual clock at `clockStart` seconds since midnight,
// empty mouse queue, no hooks, errors answered "continue", no recorded errors, frame 0.
// `programFolder` is the folder the runtime treats as the program's own. The runtime core is
// reset too: both pages black, every file closed, mouse at (0,0) with no button, text colour
// white, the random generator at a fixed seed. Loaded pictures keep their handles.
// The clock advances 1/120 s at every page copy and by the requested time at every idle,
// and passes midnight as a real one does.
void install(const std::string& programFolder, double clockStart = 36000.0);

double now();  // the virtual clock
void set_clock(double secondsSinceMidnight);
long frames();  // page copies so far

// Queues a mouse message (taken by the game at its next poll).
void mouse(int x, int y, bool left = false, bool right = false);
// Queues a press at (x,y) now and its release after `holdFrames` page copies (0: at once).
void click(int x, int y, int holdFrames = 1, bool right = false);

// Called on the game thread after every page copy, with the frame number.
using FrameHook = std::function<void(long frame)>;
void on_frame(FrameHook hook);
// Convenience: runs `action` at the first page copy where `when` holds, once.
void when(std::function<bool()> when, std::function<void()> action);

// Budgets, counted from the call (install sets 100,000 copies and 3,600 virtual seconds):
// exceeding either throws Stalled with a message saying which. Reading the clock ten million
// times with no page copy and no idle in between (a wait that can never end) also throws.
void set_frame_limit(long maxFrames);
void set_time_limit(double maxVirtualSeconds);

// Error reports: answered by `answer` (true = continue); every report is recorded.
void set_error_answer(std::function<bool(const ErrorReport&)> answer);
const std::vector<ErrorReport>& errors();
void clear_errors();

// The end prompt was shown (the run then throws ProgramEnded).
bool end_prompt_shown();

// Pixel access and frame capture.
uint32_t shown_pixel(int x, int y);
uint32_t drawing_pixel(int x, int y);
bool save_png(const std::string& path, bool shownPage = true);

// Sound requests in order: "load <name>" and "play <handle>" (no sound is played).
const std::vector<std::string>& sounds();

// The caption last set.
std::string caption();

}  // namespace script
