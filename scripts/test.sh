#!/usr/bin/env bash
# Builds everything (installing missing packages) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTOL_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")

# The programs that drive the game's flow, its saves and damaged slots, built again with
# AddressSanitizer and UndefinedBehaviorSanitizer and run once each.
sanitized=()
for t in test_flow test_saves test_fuzz test_computer test_war test_player_commands; do
  compgen -G "tests/${t#test_}/*.cpp" >/dev/null && sanitized+=("$t")
done
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOL_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target "${sanitized[@]}"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
mkdir -p build-asan/logs
pids=()
for t in "${sanitized[@]}"; do
  build-asan/tests/"$t" >build-asan/logs/"$t".log 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!sanitized[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "sanitized ${sanitized[$i]} failed:"
    grep -v "^Unhandled Error #" build-asan/logs/"${sanitized[$i]}".log | tail -60
    failed=1
  else
    echo "sanitized ${sanitized[$i]}: $(grep -E '^\[  PASSED  \]' build-asan/logs/"${sanitized[$i]}".log)"
  fi
done
exit "$failed"
