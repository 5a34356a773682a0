// tolcontent <tables dir> <output game folder>: writes the whole game folder.
// tolcontent --empty-saves <folder>: writes only the five empty save slots, into <folder>/Save.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "content/generate.h"
#include "content/world_parts.h"

namespace content {

// Runs job(0) to job(count-1) once each. Indices come from one shared counter, so a thread that
// finishes early simply takes the next index.
void parallel_for(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    // hardware_concurrency may report 0; the clamp turns that into one thread and never starts
    // more threads than there are jobs.
    int n = std::clamp(int(std::thread::hardware_concurrency()), 1, count);
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (int i; (i = next.fetch_add(1)) < count;) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < n; ++t) threads.emplace_back(worker);
    // The calling thread works as well, so only n-1 extra threads are started.
    worker();
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

void write_pictures(const std::string& root, const Pictures& pics) {
    parallel_for(int(pics.size()), [&](int i) {
        const Picture& p = pics[size_t(i)];
        // A failed write becomes an exception so parallel_for can carry it back to main, which
        // reports it and exits with 1.
        if (!write_png(root, p.name, p.draw())) throw std::runtime_error("cannot write " + p.name);
    });
}

}  // namespace content

int main(int argc, char** argv) {
    // A wrong argument count prints the usage and exits with 2; generation errors exit with 1.
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: tolcontent <tables dir> <output game folder>\n"
                     "       tolcontent --empty-saves <folder>\n");
        return 2;
    }
    if (std::string_view(argv[1]) == "--empty-saves") {
        content::write_empty_saves(argv[2]);
        return 0;
    }
    content::Context ctx{argv[1], argv[2]};
    auto t0 = std::chrono::steady_clock::now();
    try {
        std::filesystem::create_directories(ctx.root);
        content::generate_world(ctx);
        content::generate_screens(ctx);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolcontent: %s\n", e.what());
        return 1;
    }
    size_t files = 0;
    // Counts every regular file under root, including any that were there before this run.
    for (auto& e : std::filesystem::recursive_directory_iterator(ctx.root))
        if (e.is_regular_file()) ++files;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("tolcontent: %zu files in %s (%.1f s)\n", files, ctx.root.c_str(), secs);
    return 0;
}
