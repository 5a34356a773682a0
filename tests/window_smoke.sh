#!/usr/bin/env bash
# The real window under Xvfb: tol_window_demo must open an 800x600 window captioned
# "Tolvaranth", draw its page, react to a left click, show an error report whose clicks stay
# out of the game, end at a key press after the end prompt (not at a mouse press), and end at
# once when its window is closed. Then the game itself is clicked from its title through the
# start menu, the era and the kingdom choice to the first turn of a new game, each screen
# checked against the game's own pictures; there it works with its first member in its first
# city, to the last message, and saves through the system menu into slot 1, which is read back.
# The game runs from a program folder of its own, so the build's game folder is never written.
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
# The game finds its folder beside its program's real path: a copy of the program beside links
# to the generated pictures, data and music, and a copy of the five empty slots.
program="$out/program"
mkdir -p "$program/Tolvaranth"
cp "$game" "$program/"
for part in Pics Data Music; do ln -s "$(realpath "$build/Tolvaranth/$part")" "$program/Tolvaranth/$part"; done
cp -r "$build/content/pristine/Save" "$program/Tolvaranth/Save"
game="$program/tolvaranth"
slot="$program/Tolvaranth/Save/Save001"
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
    capture && "$@" && { echo "$SECONDS s: $what" >&2; return 0; }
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
# ---- one command to its end: Work, the first worker, the first city ------------------------
cmd1="InGame/Cmd1"
dialog() { shows 223 243 "$cmd1/Dialog1-$1" 75; }
message() { shows 262 279 "$cmd1/MsgBox1-$1" 75; }
# Back on the turn, the command bar drawn again with Work greyed as used.
used_work() {
  shows 208 496 "InGame/CmdButtons/status 1/CmdButton 2.png" 95 && differs 112 496 203 537 first_turn
}
# The work's later screens: the worker's words (dialog 3, 4 or 5, much alike), then the outcome
# and the gains (messages 1 to 4, one place), each waiting for a click; the command ends with
# its button shown as used.
work_screen() {
  local k
  for k in 5 4 3; do dialog "$k" && { echo D; return; }; done
  for k in 1 2 3 4; do message "$k" && { echo M; return; }; done
  used_work && { echo done; return; }
  echo none
}
press 157 516  # Work
await "the work's first dialog is shown" dialog 1
press 400 300
await "the worker list is shown" shows 97 150 "$cmd1/Cmd1Win1" 60
keep workers
hover 361 247
await "the pointer lights the first worker's row" differs 123 238 600 256 workers
"$check" "$out/last.xwd" png "$out/game_workers.png"
press 361 247
await "the work's second dialog is shown" dialog 2
press 400 300
await "the city list is shown" shows 250 150 "$cmd1/Cmd1Win2" 60
keep cities
hover 388 247
await "the pointer lights the first city's row" differs 276 238 501 256 cities
"$check" "$out/last.xwd" png "$out/game_cities.png"
press 388 247
seen=""
for step in $(seq 8); do
  await "a dialog or message of the work" eval 'screen=$(work_screen); [ "$screen" != none ]'
  [ "$screen" = done ] && break
  seen="$seen $screen"
  "$check" "$out/last.xwd" png "$out/game_work_$step.png"
  keep work_step
  press 400 300
  # The next one stands in the same place: wait until the box shows something else.
  await "the work's dialog or message closes" eval '[ "$(differ 223 243 575 355 work_step)" -gt 0 ]'
done
[ "$screen" = done ] || fail "the work command did not end (seen:$seen)"
[[ "$seen" == " D M"* ]] || fail "the work showed no words and outcome (seen:$seen)"
hover 700 450
sleep 0.3
capture
"$check" "$out/last.xwd" png "$out/game_after_work.png"
[ "$(differ 60 146 150 162 first_turn)" -gt 0 ] || fail "the kingdom's money did not change on screen"

# ---- the save through the system menu, read back from slot 1 ---------------------------------
press 221 157  # Sys
await "the system menu opens" shows 203 168 System/SysMenu 60
keep sys_menu
hover 239 201
await "the pointer lights Save" differs 206 192 272 210 sys_menu
press 239 201
await "the save window opens" shows 145 204 System/SaveWin 40
press 398 281  # slot 1 (its bar does not light under the pointer)
await "the save is confirmed" shows 349 279 System/SaveOver 90
"$check" "$out/last.xwd" png "$out/game_saved.png"
press 400 300
hover 700 450
await "the turn goes on after the save" eval '! shows 349 279 System/SaveOver 90 && used_work'
# The save: year, month, the player's kingdom, ..., eight values per kingdom (money the 4th),
# and near the end the twelve enabled flags, the twelve used flags and the era.
mapfile -t values < <(tr -d '\r' <"$slot" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$')
n=${#values[@]}
[ "$n" -gt 40 ] || fail "slot 1 holds only $n values"
[ "${values[0]}" != 0 ] || fail "slot 1 still starts with 0"
pk=${values[2]}
money=${values[$((10 + 8 * (pk - 1) + 3))]}
[ "${values[$((n - 25))]}" = 0 ] || fail "the saved game still offers Work (enabled ${values[$((n - 25))]})"
[ "${values[$((n - 13))]}" = 1 ] || fail "the saved game does not count Work as done (done ${values[$((n - 13))]})"
awk -v m="$money" 'BEGIN { exit !(m + 0 > 0) }' || fail "the saved kingdom $pk has money $money"
echo "saved: kingdom $pk, money $money"

grep -q "Unhandled Error" "$out/game.log" && fail "the game raised an error report: $(grep -m1 'Unhandled Error' "$out/game.log")"
kill "$demo_pid" 2>/dev/null
wait "$demo_pid" 2>/dev/null
demo_pid=""
echo "PASS: window smoke test"
