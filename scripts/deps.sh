#!/usr/bin/env bash
# Installs the Debian packages that the build and the game need, when missing; with --test also
# those of the tests and the benchmark (GoogleTest, Google Benchmark, pixman, Xvfb and X tools).
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config
  freeglut3-dev libgl-dev libx11-dev libopenal-dev libsamplerate0-dev libstb-dev libmpg123-dev
  libmp3lame-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra console-setup-linux
)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev xvfb xauth xdotool x11-apps clang-format)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
