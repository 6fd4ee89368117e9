#!/usr/bin/env bash
# Makes the README's screenshots: writes the sample map, opens it in the
# built editor on a virtual X server, and crops the map at full and at
# quarter size into docs/.
# Usage: docs/make_screenshots.sh [display-number]   (run after building)
set -euo pipefail
cd "$(dirname "$0")/.."
display=":${1:-99}"
work=$(mktemp -d)
xvfb_pid="" editor_pid=""
cleanup() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

python3 docs/sample_map.py "$work/sample.mp"
Xvfb "$display" -screen 0 1024x720x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
export DISPLAY=$display HOME=$work XDG_RUNTIME_DIR=$work
sleep 1
build/bin/arvenna-mapeditor >/dev/null 2>&1 &
editor_pid=$!
window() { for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 | grep . && return; sleep 0.1; done; return 1; }
main=$(window "Arvenna MapEditor")
xdotool windowsize "$main" 1000 700 && sleep 0.5
xdotool windowfocus "$main" && xdotool key --clearmodifiers ctrl+o
dialog=$(window "Select Mapfile")
xdotool windowfocus "$dialog" && sleep 0.3
xdotool key ctrl+a && xdotool type --delay 10 "$work/sample.mp" && xdotool key Return
sleep 2
# The map surface starts at (10, 25) of the screen; at full size this shows
# the range in the middle of the map.
import -window root "$work/full.png"
convert "$work/full.png" -crop 544x448+330+218 +repage docs/screenshot-full.png
xdotool windowfocus "$main" && xdotool key --clearmodifiers alt+z && sleep 0.5 && xdotool key q
sleep 1.5
import -window root "$work/quarter.png"
convert "$work/quarter.png" -crop 384x288+10+25 +repage docs/screenshot-quarter.png
echo "wrote docs/screenshot-full.png and docs/screenshot-quarter.png"
