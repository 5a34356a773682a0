// The ending's tune as the ending starts it: the time from loading it to its first queued
// buffer (the first note), and how far the process's own memory (RssAnon) rises above the
// figure before the load while it plays. As in the game, the device is opened in the
// background at start and paused while nothing plays; the processor time the process takes
// while it waits so is measured too. One run each: the device opens once per process. Plays
// through OpenAL's null output unless ALSOFT_DRIVERS names another.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace {

long rss_anon_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "RssAnon:" && status >> kb) return kb;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double process_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The share of one core the process takes over a second in which the game plays no sound.
double idle_cpu_percent() {
    const double before = process_seconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return (process_seconds() - before) * 100.0;
}

// Loads and plays the tune, then lets it play for three seconds: the time to its first note,
// and the rise of RssAnon over the figure before the load, sampled all along.
void play_tune(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const std::string music = TOL_BUILD_DIR "/Tolvaranth/Music/Haru.mp3";
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const long before = rss_anon_kb();
        std::atomic<long> peak{before};
        std::atomic<bool> sampling{true};
        std::thread sampler([&] {
            while (sampling) {
                peak = std::max(peak.load(), rss_anon_kb());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        const auto start = Clock::now();
        const int sound = rt_sound_load(music);
        rt_sound_play(sound);
        const bool ready = rt_sound_wait_decoded(sound);
        const auto firstNote = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));  // playing
        sampling = false;
        sampler.join();
        rt_sound_stop(sound);
        state.counters["idle_cpu_after_pct"] = idle_cpu_percent();
        if (!ready) state.SkipWithError("the ending's tune does not play");
        state.counters["first_note_ms"] =
            std::chrono::duration<double, std::milli>(firstNote - start).count();
        state.counters["rss_before_MB"] = double(before) / 1024.0;
        state.counters["rss_rise_MB"] = double(peak - before) / 1024.0;
    }
}

// As in the game: the window's start opens the device in the background, the game goes on
// (RssAnon then is the in-game figure), and the ending's tune is the first sound played.
void BM_EndingTune(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const long atStart = rss_anon_kb();
    rt_sound_open_early();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the game starts meanwhile
    state.counters["device_MB"] = double(rss_anon_kb() - atStart) / 1024.0;
    state.counters["idle_cpu_pct"] = idle_cpu_percent();  // the device open, nothing played
    play_tune(state);
}
BENCHMARK(BM_EndingTune)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Once more: what the streaming itself costs.
void BM_EndingTuneDeviceOpen(benchmark::State& state) { play_tune(state); }
BENCHMARK(BM_EndingTuneDeviceOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
