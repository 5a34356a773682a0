// The runtime core: the backend in use, the error report, folders, caption, clock, chance
// and the end of the program.
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/runtime.h"

namespace {

// Used when no backend is installed: real time, nothing shown, errors printed and continued.
class FallbackBackend final : public RtBackend {
public:
    std::string program_folder() override { return rt_exe_folder(); }
    double clock() override { return rt_wall_clock(); }
    void idle(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    void before_copy() override {}
    void present(const uint32_t*) override {}
    void set_caption(std::string_view) override {}
    bool ask_error(int, std::string_view, std::string_view) override { return true; }
    [[noreturn]] void end_program() override { std::exit(0); }
};

FallbackBackend g_fallback;
RtBackend* g_backend = nullptr;

std::mt19937_64 g_rng;
std::deque<double> g_fed;  // values a test queued for rt_rnd

}  // namespace

void RtBackend::fail_program(std::string_view) {
    // No destructors: a backend may still have threads running.
    std::fflush(nullptr);
    ::_exit(1);
}

void rt_install_backend(RtBackend* backend) { g_backend = backend; }
RtBackend& rt_backend() { return g_backend ? *g_backend : g_fallback; }

double rt_wall_clock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return s + static_cast<double>(ts.tv_nsec / 1000) * 1e-6;
}

std::string rt_exe_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

// ---- error report -------------------------------------------------------------------------

const char* rt_error_message(int number) {
    switch (number) {
        case kErrOverflow: return "Overflow";
        case kErrSubscript: return "Subscript out of range";
        case kErrBadFileNumber: return "Bad file name or number";
        case kErrFileNotFound: return "File not found";
        case kErrPastEnd: return "Input past end of file";
        case kErrFileAccess: return "Path/File access error";
        case kErrPathNotFound: return "Path not found";
        case kErrInvalidHandle: return "Invalid handle";
        default: return "Unprintable error";
    }
}

namespace {
// "flow/startup.cpp:42": the call's file relative to the source tree, and its line.
std::string line_text(const RtLoc& where) {
    std::string_view file = where.file_name();
#ifdef TOL_SOURCE_ROOT
    constexpr std::string_view root = TOL_SOURCE_ROOT;
    if (file.substr(0, root.size()) == root) file.remove_prefix(root.size());
#endif
    // A compiler cache hands the compiler paths relative to the build folder instead.
    while (file.starts_with("../")) file.remove_prefix(3);
    return std::string(file) + ":" + std::to_string(where.line());
}
}  // namespace

void rt_error(int number, RtLoc where) {
    const char* message = rt_error_message(number);
    std::string line = line_text(where);
    std::fprintf(stderr, "Unhandled Error #%d: %s (Line: %s)\n", number, message, line.c_str());
    if (!rt_backend().ask_error(number, message, line)) rt_fail("an error report was answered no");
}

[[noreturn]] void rt_fail(std::string_view why) {
    std::fprintf(stderr, "Tolvaranth cannot go on: %.*s\n", static_cast<int>(why.size()),
                 why.data());
    rt_backend().fail_program(why);
    std::abort();  // a backend's fail_program never returns
}

// ---- start-up -----------------------------------------------------------------------------

void rt_enter_program_folder() {
    std::string folder = rt_backend().program_folder();
    if (::chdir(folder.c_str()) != 0)
        std::fprintf(stderr, "Cannot enter the program folder %s\n", folder.c_str());
}

void rt_chdir(std::string_view name, RtLoc where) {
    std::string path = rt_native_path(name);
    if (::chdir(path.c_str()) == 0) return;
    rt_error(errno == EACCES ? kErrFileAccess : kErrPathNotFound, where);
}

void rt_set_caption(std::string_view caption) { rt_backend().set_caption(caption); }

// ---- clock and chance ---------------------------------------------------------------------

double rt_timer() {
    // The small margin keeps a reading that lies on a millisecond from slipping to the one
    // before through rounding in the backend's arithmetic.
    double ms = std::floor(rt_backend().clock() * 1000.0 + 1e-4);
    return ms / 1000.0;
}

void rt_idle(double seconds) { rt_backend().idle(seconds); }

void rt_randomize() { rt_randomize(rt_timer()); }
void rt_randomize(double seed) {
    g_fed.clear();
    g_rng.seed(std::bit_cast<uint64_t>(seed));
}

void rt_rnd_feed(std::vector<double> values) { g_fed.assign(values.begin(), values.end()); }

double rt_rnd() {
    if (!g_fed.empty()) {
        const double r = g_fed.front();
        g_fed.pop_front();
        return r;
    }
    // 53 random bits: a uniform double in [0, 1) that can never round up to 1.
    return static_cast<double>(g_rng() >> 11) * 0x1.0p-53;
}

// ---- end ----------------------------------------------------------------------------------

[[noreturn]] void rt_end() {
    rt_internal::close_all_files();
    uint32_t* shown = rt_internal::shown_page_mut();
    // The last whole row of 16-pixel text rows.
    rt_internal::print_on(shown, 0, (kScreenH / 16 - 1) * 16, "Press any key to continue",
                          0xFFFFFFFFu);
    rt_backend().present(shown);
    rt_backend().end_program();
    std::abort();  // a backend's end_program never returns
}

namespace rt_internal {

void reset_random() {
    g_fed.clear();
    g_rng.seed(std::mt19937_64::default_seed);
}

void reset_core() {
    rt_note_draws(nullptr);
    reset_pages();
    reset_text();
    reset_mouse();
    reset_random();
    close_all_files();
}

}  // namespace rt_internal
