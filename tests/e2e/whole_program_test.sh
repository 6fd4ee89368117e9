#!/usr/bin/env bash
# Starts the real editor on a virtual X server and uses it only through the
# keyboard and the mouse, as a map maker would: a new 16 x 16 map, a Shift
# drag that paints land with the 3x3 brush, a village, Save As, Exit (Ctrl+Q),
# and the saved map opened again from the command line; then more land, the
# editor killed with SIGKILL, started again, the changes recovered and
# saved. Then checks the saved files and that the screen changed where land
# was painted.
#
# Usage: whole_program_test.sh <program> [work-folder]
set -uo pipefail

program=${1:?usage: whole_program_test.sh <program> [work-folder]}
work=${2:-$(mktemp -d)}
mkdir -p "$work"
map="$work/e2e.mp"
rm -f "$map" "${map}p"

xvfb_pid=""
editor_pid=""
cleanup() {
  [[ -n "$editor_pid" ]] && kill "$editor_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -n "${DISPLAY:-}" ]] && import -window root "$work/failure.png" 2>/dev/null && echo "screen: $work/failure.png" >&2
  exit 1
}

for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb, xdotool, imagemagick)"
done

# A display of our own: Xvfb picks a free number and writes it to us.
display_file="$work/display"
: >"$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.1; done
[[ -s "$display_file" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"

# A home of its own, emptied first, so that no remembered dialog state,
# window place or recovery copy of an earlier run leaks in.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
rm -rf "$HOME" "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Waits (bounded) for a window whose title matches, and prints its id.
wait_window() {
  local title=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
pause() { sleep "${1:-0.3}"; }
# There is no window manager: give the window the keyboard focus directly.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; pause 0.2; }

"$program" >"$work/editor.log" 2>&1 &
editor_pid=$!
main=$(wait_window "Arvenna MapEditor") || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y, WIDTH, HEIGHT
main_x=$X main_y=$Y
pause 0.5
# The client area (668 x 486) lies between the menu bar and the status bar.
# The empty map view's colour starts 4 pixels below its top, at the top of
# the map container: look for it down a column near the view's left edge.
client_x=$main_x
import -window root "$work/start.png"
probe_x=$((client_x + 30))
column=$(convert "$work/start.png" -crop "1x${HEIGHT}+${probe_x}+${main_y}" -depth 8 txt:- | tail -n +2)
empty_view=$(printf '%s\n' "$column" | sed -n "$((HEIGHT / 2 + 1))p" | grep -o '#[0-9A-F]*')
first_row=$(printf '%s\n' "$column" | grep -n "$empty_view" | head -n1 | cut -d: -f1)
menu_height=$((first_row - 1 - 4))
(( menu_height > 10 && menu_height < 60 )) || fail "could not find the client area (menu bar $menu_height pixels high?)"
client_y=$((main_y + menu_height))
# Each editor opens where the one before ended (Exit keeps the window's
# place): a later window's cells are found from its own position.
follow_window() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  client_x=$((X + client_x - main_x)) client_y=$((Y + client_y - main_y)) main_x=$X main_y=$Y
}

# File, New: the size dialog.
focus "$main"; xdotool key --clearmodifiers ctrl+n
dialog=$(wait_window "New Map") || fail "the size dialog did not appear"
focus "$dialog"
xdotool type --delay 50 "16"; xdotool key Tab; xdotool type --delay 50 "16"; xdotool key Return
pause 1
xdotool search --onlyvisible --name "^New Map\$" >/dev/null 2>&1 && fail "the size dialog stayed open"

# The map's cell (x, y) on the screen, at full size: the map surface sits in
# its container's 2-pixel border at (8, 4) of the client area.
cell_x() { echo $((client_x + 8 + 2 + 32 * $1 + 16)); }
cell_y() { echo $((client_y + 4 + 2 + 32 * $1 + 16)); }

import -window root "$work/before.png"

# Brush, 3x3, then a Shift drag with the left button from (3,3) to (6,3),
# painting the first palette entry (a land terrain).
focus "$main"; xdotool key --clearmodifiers alt+b; pause; xdotool key 3; pause
xdotool mousemove "$(cell_x 3)" "$(cell_y 3)"; pause
xdotool keydown shift; pause 0.2
xdotool mousedown 1; pause 0.2
for x in 4 5 6; do xdotool mousemove "$(cell_x "$x")" "$(cell_y 3)"; pause 0.25; done
xdotool mouseup 1; pause 0.2
xdotool keyup shift; pause 0.5

import -window root "$work/after.png"

# Village mode (its button lies in the side panel), then Shift+click on land.
xdotool mousemove $((client_x + 580 + 4 + 36)) $((client_y + 4 + 368 + 14)) click 1
wait_window "Select a Tribe" >/dev/null || fail "the tribe chooser did not appear"
focus "$main"
xdotool mousemove "$(cell_x 4)" "$(cell_y 3)"; pause
xdotool keydown shift; xdotool click 1; xdotool keyup shift; pause 0.5

# Save As (Shift+F12): type the full path into the file dialog.
focus "$main"; xdotool key --clearmodifiers shift+F12
files=$(wait_window "Select Mapfile") || fail "the save dialog did not appear"
focus "$files"; pause 0.5
xdotool key ctrl+a; xdotool type --delay 20 "$map"; xdotool key Return
for _ in $(seq 50); do [[ -f "$map" && -f "${map}p" ]] && break; sleep 0.1; done
[[ -f "$map" ]] || fail "no map file was written"

# The title names the saved file, without the mark of unsaved changes.
title=$(xdotool getwindowname "$main")
[[ "$title" == "e2e.mp - Arvenna MapEditor" ]] || fail "the title after saving is \"$title\""

# Exit (Ctrl+Q): the map is saved, so nothing is asked.
focus "$main"; xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end on Exit"
editor_pid=""

# The saved map named on the command line opens at start.
"$program" "$map" >"$work/editor2.log" 2>&1 &
editor_pid=$!
reopened=$(wait_window "e2e.mp - Arvenna MapEditor") || fail "the map named on the command line was not opened"
focus "$reopened"; xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end on Ctrl+Q"
editor_pid=""
saved_map=$(od -An -tx1 -v "$map" | tr -d ' \n')
saved_villages=$(cat "${map}p")

# Crash recovery: the map opened again, land painted along row 10 from
# column 10 to 12 with the 1x1 brush, and the editor killed once its
# recovery copy is written (a second after the change, as the settings ask).
recovery="$HOME/.local/share/Arvenna/MapEditor/recovery"
mkdir -p "$XDG_CONFIG_HOME/Arvenna"
printf '[recovery]\nintervalSeconds=1\n' >"$XDG_CONFIG_HOME/Arvenna/MapEditor.conf"
"$program" "$map" >"$work/editor3.log" 2>&1 &
editor_pid=$!
reopened=$(wait_window "e2e.mp - Arvenna MapEditor") || fail "the map was not opened for the recovery"
follow_window "$reopened"
focus "$reopened"
xdotool mousemove "$(cell_x 10)" "$(cell_y 10)"; pause
xdotool keydown shift; pause 0.2
xdotool mousedown 1; pause 0.2
for x in 11 12; do xdotool mousemove "$(cell_x "$x")" "$(cell_y 10)"; pause 0.25; done
xdotool mouseup 1; pause 0.2
xdotool keyup shift
for _ in $(seq 100); do compgen -G "$recovery/*.recovery" >/dev/null && break; sleep 0.1; done
compgen -G "$recovery/*.recovery" >/dev/null || fail "no recovery copy was written after the edits"
kill -KILL "$editor_pid"; wait "$editor_pid" 2>/dev/null
editor_pid=""
[[ $(od -An -tx1 -v "$map" | tr -d ' \n') == "$saved_map" ]] || fail "the killed editor changed the map file"

# Started again, the editor offers the copy; Recover (the default button)
# opens the map unsaved with its file, and Save writes it there.
"$program" >"$work/editor4.log" 2>&1 &
editor_pid=$!
offer=$(wait_window "Unsaved changes were found") || fail "the recovery copy was not offered"
import -window root "$work/recovery-offer.png"
focus "$offer"; xdotool key Return
recovered=$(wait_window "e2e.mp\\*? - Arvenna MapEditor") || fail "the recovered map did not open"
title=$(xdotool getwindowname "$recovered")
[[ "$title" == "e2e.mp* - Arvenna MapEditor" ]] || fail "the recovered map's title is \"$title\""
focus "$recovered"; xdotool key --clearmodifiers ctrl+s; pause 0.5
title=$(xdotool getwindowname "$recovered")
[[ "$title" == "e2e.mp - Arvenna MapEditor" ]] || fail "the recovered map was not saved to its file: \"$title\""
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end after the recovery"
editor_pid=""
compgen -G "$recovery/*.recovery" >/dev/null && fail "a recovery copy stayed after the save: $(ls "$recovery")"
recovered_map=$(od -An -tx1 -v "$map" | tr -d ' \n')
[[ "$(cat "${map}p")" == "$saved_villages" ]] || fail "the recovery changed the villages"

# The map file: header, then ocean (0x19) except the 3x3 land painted along
# row 3 from column 3 to 6 (columns 2..7, rows 2..4), which is open tundra (0x00).
[[ ${#saved_map} == $((774 * 2)) ]] || fail "the map file has $((${#saved_map} / 2)) bytes, not 774"
header=${saved_map:0:12}
[[ "$header" == "100010000400" ]] || fail "the header is $header"
expected=""
for y in $(seq 0 15); do
  for x in $(seq 0 15); do
    if (( x >= 2 && x <= 7 && y >= 2 && y <= 4 )); then expected+="00"; else expected+="19"; fi
  done
done
terrain=${saved_map:12:512}
[[ "$terrain" == "$expected" ]] || fail "the terrain layer differs: $terrain"
# After the recovery: the same, with open tundra at columns 10..12 of row 10.
recovered_expected=""
for ((i = 0; i < 256; i++)); do
  if (( i / 16 == 10 && i % 16 >= 10 && i % 16 <= 12 )); then recovered_expected+="00"; else recovered_expected+=${expected:$((2 * i)):2}; fi
done
[[ ${recovered_map:12:512} == "$recovered_expected" ]] || fail "the recovered map's terrain differs: ${recovered_map:12:512}"
rest=$(printf '%s' "${saved_map:524}" | tr -d 0)
[[ -z "$rest" ]] || fail "layers 2 and 3 are not zero"

# The village file: the first tribe's section holds the village at (4, 3).
village_lines=$(tr -d '\r' <"${map}p")
line_count=$(wc -l <"${map}p")
[[ "$line_count" == 25 ]] || fail "the village file has $line_count lines, not 25: $village_lines"
[[ $(printf '%s\n' "$village_lines" | sed -n 2p) == "4,3" ]] || fail "the village is not at 4,3: $village_lines"
[[ $(printf '%s\n' "$village_lines" | sed -n 3p) == "@STOP" ]] || fail "the first section does not end after one village"
grep -q $'\r$' "${map}p" || fail "the village file does not end its lines with CR LF"

# The screen changed where land was painted, and not in the ocean beyond.
region() { echo "64x32+$(( $(cell_x "$1") - 16 ))+$(( $(cell_y "$2") - 16 ))"; }
painted=$(compare -metric AE -extract "$(region 4 3)" "$work/before.png" "$work/after.png" null: 2>&1)
untouched=$(compare -metric AE -extract "$(region 10 10)" "$work/before.png" "$work/after.png" null: 2>&1)
(( ${painted%% *} > 500 )) || fail "the painted cells look the same on the screen ($painted pixels differ)"
(( ${untouched%% *} == 0 )) || fail "cells far from the stroke changed on the screen ($untouched pixels)"

# The clipboard between two running editors: the saved map opened in one,
# its cells (3..5, 3..4) with the village selected by a plain drag of the
# Select tool and copied; a new map made in a second editor, the cells
# pasted with their middle under the pointer on (10, 10), placed with a
# Shift+click and saved.
pasted="$work/pasted.mp"
rm -f "$pasted" "${pasted}p"
"$program" "$map" >"$work/editor5.log" 2>&1 &
editor_pid=$!
source_window=$(wait_window "e2e.mp - Arvenna MapEditor") || fail "the map did not open to copy from"
follow_window "$source_window"
focus "$source_window"; xdotool key --clearmodifiers s; pause
xdotool mousemove "$(cell_x 3)" "$(cell_y 3)"; pause
xdotool mousedown 1; pause 0.2
xdotool mousemove "$(cell_x 4)" "$(cell_y 4)"; pause 0.2
xdotool mousemove "$(cell_x 5)" "$(cell_y 4)"; pause 0.2
xdotool mouseup 1; pause 0.3
xdotool key --clearmodifiers ctrl+c; pause 0.5
import -window root "$work/selected.png"
source_pid=$editor_pid
"$program" >"$work/editor6.log" 2>&1 &
editor_pid=$!
target_window=$(wait_window "Arvenna MapEditor") || fail "the second editor did not start"
follow_window "$target_window"
focus "$target_window"; xdotool key --clearmodifiers ctrl+n
dialog=$(wait_window "New Map") || fail "the second editor's size dialog did not appear"
focus "$dialog"
xdotool type --delay 50 "16"; xdotool key Tab; xdotool type --delay 50 "16"; xdotool key Return
pause 1
focus "$target_window"
xdotool mousemove "$(cell_x 10)" "$(cell_y 10)"; pause
xdotool key --clearmodifiers ctrl+v; pause 0.5
xdotool mousemove "$(cell_x 10)" "$(cell_y 9)"; pause 0.2
xdotool mousemove "$(cell_x 10)" "$(cell_y 10)"; pause 0.3
import -window root "$work/floating.png"
xdotool keydown shift; xdotool click 1; xdotool keyup shift; pause 0.5
focus "$target_window"; xdotool key --clearmodifiers shift+F12
files=$(wait_window "Select Mapfile") || fail "the second editor's save dialog did not appear"
focus "$files"; pause 0.5
xdotool key ctrl+a; xdotool type --delay 20 "$pasted"; xdotool key Return
for _ in $(seq 50); do [[ -f "$pasted" && -f "${pasted}p" ]] && break; sleep 0.1; done
[[ -f "$pasted" ]] || fail "the pasted map was not saved"
focus "$target_window"; xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
editor_pid=$source_pid
focus "$source_window"; xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor copied from did not end on Ctrl+Q"
editor_pid=""
pasted_map=$(od -An -tx1 -v "$pasted" | tr -d ' \n')
pasted_expected=""
for y in $(seq 0 15); do
  for x in $(seq 0 15); do
    if (( x >= 9 && x <= 11 && y >= 9 && y <= 10 )); then pasted_expected+="00"; else pasted_expected+="19"; fi
  done
done
[[ ${pasted_map:12:512} == "$pasted_expected" ]] || fail "the pasted terrain differs: ${pasted_map:12:512}"
[[ $(tr -d '\r' <"${pasted}p" | sed -n 2p) == "10,9" ]] || fail "the pasted village is not at 10,9: $(cat "${pasted}p")"

echo "PASS: whole program"
