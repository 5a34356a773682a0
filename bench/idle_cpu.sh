#!/usr/bin/env bash
# How much processor the game takes while a screen waits for the player, under Xvfb.
# Starts the game on a display of its own, measures the title, then clicks through the start
# menu, the era and the kingdom choice to the first turn of a new game and measures that.
# Prints, for each screen, the share of one core used by the whole process and by each of its
# threads (and, apart, by the X server), and at the end the peak resident memory (VmHWM).
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]   (defaults: build-window, 5)
# Screens are captured to BUILD_DIR/idle_cpu/*.png so the walk can be checked by eye.
set -uo pipefail

build="${1:-build-window}"
seconds="${2:-5}"
game="$build/tolvaranth"
check="$build/tol_xwd_check"
out="$build/idle_cpu"
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh --test)"; exit 1; }
done
[ -x "$game" ] || { echo "build $game first"; exit 1; }

rm -rf "$out"
mkdir -p "$out"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
timeout 20 bash -c "until [ -s '$out/display' ]; do sleep 0.05; done" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$out/display")"

"$game" >"$out/game.log" 2>&1 &
game_pid=$!
wid=$(timeout 60 xdotool search --sync --name '^Tolvaranth$' | head -n1)
[ -n "$wid" ] || { echo "no window captioned Tolvaranth"; exit 1; }

hz=$(getconf CLK_TCK)
# utime + stime (fields 14 and 15; the name in field 2 may hold blanks, so count from ')').
ticks() { sed 's/.*) //' "$1" 2>/dev/null | awk '{print $12 + $13}'; }

snapshot() {  # total, the X server's, then "tid name ticks" per thread
  echo "total $(ticks /proc/$game_pid/stat)"
  echo "xvfb $(ticks /proc/$xvfb_pid/stat)"
  for t in /proc/$game_pid/task/*; do
    echo "$(basename "$t") $(tr ' ' '_' <"$t/comm") $(ticks "$t/stat")"
  done
}

# Share of one core over `seconds`, for the process and for every thread that used any.
measure() {
  local what="$1" before after
  before=$(snapshot)
  sleep "$seconds"
  after=$(snapshot)
  awk -v what="$what" -v hz="$hz" -v s="$seconds" '
    NR == FNR { if ($1 == "total") t0 = $2; else if ($1 == "xvfb") x0 = $2; else b[$1] = $3; next }
    $1 == "total" { printf "%-12s whole process %5.1f%% of one core\n", what, 100 * ($2 - t0) / hz / s; next }
    $1 == "xvfb" { printf "%-12s   (the X server beside it %5.1f%%)\n", what, 100 * ($2 - x0) / hz / s; next }
    { d = $3 - b[$1]; if (d > 0) printf "%-12s   thread %-8s %-16s %5.1f%%\n", what, $1, $2, 100 * d / hz / s }
  ' <(echo "$before") <(echo "$after")
}

shot() {
  timeout 10 xwd -silent -id "$wid" >"$out/$1.xwd" 2>/dev/null &&
    [ -x "$check" ] && "$check" "$out/$1.xwd" png "$out/$1.png" && rm -f "$out/$1.xwd"
}

# A deliberate click: move, press, hold about 50 ms, release.
click() {
  timeout 10 xdotool mousemove --window "$wid" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1
}
hover() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2"; }

sleep 3  # the fade-in and the first frames of the title
shot title
measure title

click 400 300   # the title goes on at any click
sleep 3
click 400 289   # "new game" in the start menu
sleep 2.5
hover 120 112   # the first era
sleep 0.5
shot era
click 120 112
sleep 3
hover 300 89    # the first kingdom of the list
sleep 0.5
shot kingdom
click 300 89
sleep 1
shot confirm
click 372 324   # yes
sleep 1.5
shot welcome
click 400 300   # the welcome message waits for a click
sleep 8          # the computer kingdoms move, then the turn notice times out
hover 700 560   # away from the buttons
sleep 1
shot first_turn
measure first_turn
[ -n "${IDLE_CPU_HOLD:-}" ] && { echo "holding: pid $game_pid DISPLAY $DISPLAY"; sleep "$IDLE_CPU_HOLD"; }

echo "peak resident memory $(awk '/VmHWM/ {print $2, $3}' /proc/$game_pid/status)"
echo "screens captured in $out"
