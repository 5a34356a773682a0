#!/usr/bin/env bash
# Installs the Debian packages that the build and the game need, when missing; with --test also
# those of the tests and the benchmark (GoogleTest, Google Benchmark, pixman, Xvfb and X tools)
# and a locale with a decimal comma (de_DE.UTF-8), for the test that numbers ignore the locale.
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config
  freeglut3-dev libgl-dev libx11-dev libopenal-dev libsamplerate0-dev libstb-dev libmpg123-dev
  libmp3lame-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra console-setup-linux
)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev xvfb xauth xdotool x11-apps locales
    clang-format)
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
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the locale de_DE.UTF-8"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
