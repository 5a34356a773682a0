#!/usr/bin/env bash
# Builds the game (installing missing packages) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTOL_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/tolvaranth
