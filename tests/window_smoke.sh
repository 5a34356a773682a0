#!/usr/bin/env bash
# The real window under Xvfb: tol_window_demo must open an 800x600 window captioned
# "Tolvaranth", draw its page, react to a left click, show an error report whose clicks stay
# out of the game, end at a key press after the end prompt (not at a mouse press), and end at
# once when its window is closed. Then the game itself is clicked from its title through the
# start menu, the era and the kingdom choice to the first turn of a new game, each screen
# checked against the game's own pictures.
# Usage: window_smoke.sh BUILD_DIR. Captures are kept in BUILD_DIR/window_smoke/.
set -uo pipefail

build="${1:?usage: window_smoke.sh BUILD_DIR}"
demo="$build/tol_window_demo"
game="$build/tolvaranth"
pics="$build/Tolvaranth/Pics"
check="$build/tol_xwd_check"
close="$build/tol_wm_close"
out="$build/window_smoke"
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh --test)"; exit 1; }
done
[ -x "$demo" ] && [ -x "$check" ] && [ -x "$close" ] && [ -x "$game" ] && [ -d "$pics" ] ||
  { echo "FAIL: build tolvaranth, tol_window_demo, tol_xwd_check and tol_wm_close first"; exit 1; }

rm -rf "$out"
mkdir -p "$out"
xvfb_pid=""
demo_pid=""
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -s "$out/last.xwd" ] && "$check" "$out/last.xwd" png "$out/failure.png" && echo "see $out/failure.png"
  exit 1
}

# A display of our own: Xvfb picks a free number and tells it on fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
timeout 20 bash -c "until [ -s '$out/display' ]; do sleep 0.05; done" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$out/display")"

timeout 120 "$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!
wid=$(timeout 60 xdotool search --sync --name '^Tolvaranth$' | head -n1)
[ -n "$wid" ] || fail "no window captioned Tolvaranth"

geometry=$(timeout 10 xdotool getwindowgeometry "$wid")
grep -q "Geometry: 800x600" <<<"$geometry" || fail "window is not 800x600: $geometry"

capture() { timeout 10 xwd -silent -id "$wid" >"$out/last.xwd" 2>/dev/null; }
pixel() { "$check" "$out/last.xwd" pixel "$1" "$2"; }
count() { "$check" "$out/last.xwd" count "$@"; }
# Captures until the condition holds (the window draws on its own schedule); fails after a while.
await() {
  local what="$1"; shift
  for _ in $(seq 200); do
    capture && "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}
is_pixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }
at_least() { [ "$(count "$1" "$2" "$3" "$4" "$5")" -ge "$6" ]; }
click() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2" click "$3"; }

background=203040
await "page drawn: red, green and blue rectangles" \
  eval 'is_pixel 140 60 C03030 && is_pixel 360 60 30A040 && is_pixel 580 60 3050C0 && is_pixel 700 300 $background'
at_least 40 160 240 175 FFFFFF 100 || fail "no white text at (40,160)"
"$check" "$out/last.xwd" png "$out/drawn.png"

click 400 300 1
await "a left click at (400,300) leaves a yellow mark" is_pixel 400 300 FFFF00
# The left edge of the window and the clamp: a click at the corner marks (0,0).
click 0 0 1
await "a click at the corner leaves a mark there" is_pixel 0 0 FFFF00

click 690 550 1
await "the error report box appears" eval 'is_pixel 170 205 28448C && is_pixel 296 350 DBDBDB'
"$check" "$out/last.xwd" png "$out/report.png"
click 330 357 1
await "answering Yes closes the box" is_pixel 170 205 $background
click 100 400 1
await "the game goes on after Yes" is_pixel 100 400 FFFF00
is_pixel 330 357 $background || fail "the click on the box reached the game"
"$check" "$out/last.xwd" png "$out/after_report.png"

click 200 450 3
# The prompt goes on the last text row (y 576-591) over the page.
await "the end prompt appears" eval '! at_least 0 576 260 591 $background 4100'
"$check" "$out/last.xwd" png "$out/end_prompt.png"
click 300 300 1
capture
sleep 0.3
kill -0 "$demo_pid" 2>/dev/null || fail "a mouse press ended the program"
timeout 10 xdotool mousemove --window "$wid" 400 300 key space
timeout 20 bash -c "while kill -0 $demo_pid 2>/dev/null; do sleep 0.05; done" || fail "a key press did not end the program"
wait "$demo_pid"
status=$?
demo_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# Closing the window ends the program at once, whatever the game is doing.
timeout 120 "$demo" >"$out/demo2.log" 2>&1 &
demo_pid=$!
wid=$(timeout 60 xdotool search --sync --name '^Tolvaranth$' | head -n1)
[ -n "$wid" ] || fail "no window the second time"
await "the second window draws" is_pixel 140 60 C03030
timeout 10 "$close" "$wid" || fail "cannot ask the window to close"
timeout 20 bash -c "while kill -0 $demo_pid 2>/dev/null; do sleep 0.05; done" || fail "closing the window did not end the program"
wait "$demo_pid"
status=$?
demo_pid=""
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
# Answering No to an error report ends the program with a failure code.
timeout 120 "$demo" >"$out/demo3.log" 2>&1 &
demo_pid=$!
wid=$(timeout 60 xdotool search --sync --name '^Tolvaranth$' | head -n1)
[ -n "$wid" ] || fail "no window the third time"
await "the third window draws" is_pixel 140 60 C03030
click 690 550 1
await "the error report box appears again" eval 'is_pixel 170 205 28448C'
click 470 357 1
timeout 20 bash -c "while kill -0 $demo_pid 2>/dev/null; do sleep 0.05; done" || fail "answering No did not end the program"
wait "$demo_pid"
status=$?
demo_pid=""
[ "$status" -eq 1 ] || fail "answering No ended the program with status $status"
grep -q "cannot go on" "$out/demo3.log" || fail "answering No left no word on stderr"

# ---- the game: title, start menu, era, kingdom, first turn ----------------------------------
timeout 300 "$game" >"$out/game.log" 2>&1 &
demo_pid=$!  # ended by cleanup like the demo
wid=$(timeout 60 xdotool search --sync --name '^Tolvaranth$' | head -n1)
[ -n "$wid" ] || fail "the game opened no window captioned Tolvaranth"
# Without a window manager the window sits at (-1,-1), a row and a column off the screen where
# a capture cannot see them; the checks below compare whole pictures, so bring it all in.
timeout 10 xdotool windowmove --sync "$wid" 0 0 || fail "cannot move the game's window"

# Percentage of a picture's opaque pixels the window shows unchanged at (x,y).
match() { "$check" "$out/last.xwd" match "$1" "$2" "$pics/$3"; }
shows() { [ "$(match "$1" "$2" "$3")" -ge "$4" ]; }
# The game reads buttons as held at each frame: press long enough for a frame to see it.
press() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1; }
hover() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2"; }
# A lit row or button is drawn over the plain one: compare with a capture kept from before.
keep() { capture && cp "$out/last.xwd" "$out/$1.xwd"; }
differ() { "$check" "$out/last.xwd" differ "$1" "$2" "$3" "$4" "$out/$5.xwd"; }
differs() { [ "$(differ "$@")" -ge 200 ]; }
same() { [ "$(differ "$@")" -eq 0 ]; }
# A screen that changes by itself: captures until `match` gives another figure than at first.
changes() {
  local first
  capture || return 1
  first=$(match "$@")
  for _ in $(seq 50); do
    sleep 0.05
    capture && [ "$(match "$@")" != "$first" ] && return 0
  done
  return 1
}

# The title is the picture itself but for the prompt box, whose darkening comes and goes.
await "the title is shown" shows 0 0 System/Title 95
"$check" "$out/last.xwd" png "$out/game_title.png"
changes 0 0 System/Title || fail "the title's prompt does not blink"

press 400 300
await "the start menu is shown" eval 'shows 0 0 System/StartBG 80 && shows 316 255 System/BeginWin 95'
"$check" "$out/last.xwd" png "$out/game_start_menu.png"

press 400 289  # new game
await "the era choice is shown" shows 13 237 "System/Map 1.png" 75
hover 120 112
press 120 112  # the first era
await "the kingdom choice is shown" shows 121 14 System/SelectTheKingWin 50
sleep 0.3  # the list settles with no row lit
keep kingdoms
hover 300 89
await "the pointer lights the first kingdom's row" differs 147 80 633 98 kingdoms
"$check" "$out/last.xwd" png "$out/game_kingdoms.png"
press 300 89
await "the choice asks for confirmation" shows 301 243 System/IfKingDecideWin 80
press 372 324  # yes
await "the welcome message is shown" shows 286 279 System/WelcomeMsg 95
"$check" "$out/last.xwd" png "$out/game_welcome.png"
press 400 450

# The computer kingdoms move first; the player's turn shows the command buttons.
hover 700 450
await "the first turn shows the command buttons" shows 112 496 "InGame/CmdButtons/status 1/CmdButton 1.png" 95
"$check" "$out/last.xwd" png "$out/game_first_turn.png"
keep first_turn
hover 150 515
await "the pointer lights the Work button" differs 112 496 203 537 first_turn
hover 700 450
await "the Work button goes back as it was" same 112 496 203 537 first_turn
grep -q "Unhandled Error" "$out/game.log" && fail "the game raised an error report: $(grep -m1 'Unhandled Error' "$out/game.log")"
# The first turn of a new game, the pointer away from every button: commands start from here.
kill "$demo_pid" 2>/dev/null
wait "$demo_pid" 2>/dev/null
demo_pid=""
echo "PASS: window smoke test"
