#!/usr/bin/env bash
# Builds everything (installing missing packages) and runs every test twice: plainly in build/,
# then every test program again built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/. JOBS sets how many compilers and tests run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
bash scripts/deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTOL_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# Any finding of a sanitizer stops its program, so the test fails and its output names it.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTOL_BUILD_BENCH=OFF \
  -DTOL_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs")
