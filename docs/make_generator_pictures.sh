#!/usr/bin/env bash
# Makes the README's pictures of the map generator: a generated 110 x 109 map
# at quarter size (drawn by arvenna-map, cropped), and the generate dialog
# of the built editor on a virtual X server.
# Usage: docs/make_generator_pictures.sh [display-number]   (run after building)
set -euo pipefail
cd "$(dirname "$0")/.."
display=":${1:-99}"
seed=21
work=$(mktemp -d)
xvfb_pid="" editor_pid=""
cleanup() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

build/bin/arvenna-map generate "$work/map.mp" --width 110 --height 109 --seed "$seed"
build/bin/arvenna-map render "$work/map.mp" "$work/quarter.png" --zoom quarter
convert "$work/quarter.png" -crop 640x440+120+200 +repage docs/generate-quarter.png

Xvfb "$display" -screen 0 1024x720x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
export DISPLAY=$display HOME=$work XDG_RUNTIME_DIR=$work
sleep 1
build/bin/arvenna-mapeditor >/dev/null 2>&1 &
editor_pid=$!
window() { for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 | grep . && return; sleep 0.1; done; return 1; }
main=$(window "Arvenna MapEditor")
xdotool windowfocus "$main" && xdotool key --clearmodifiers alt+f && sleep 0.3 && xdotool key g
dialog=$(window "Generate Map")
xdotool windowmove "$dialog" 0 0 && sleep 0.5
# The width box has the focus, the height and seed boxes follow: the map of the picture above.
xdotool windowfocus "$dialog"
for value in 110 109 "$seed"; do
  xdotool key ctrl+a && xdotool type "$value" && xdotool key Tab
done
sleep 1
import -window "$dialog" docs/generate-dialog.png
echo "wrote docs/generate-quarter.png and docs/generate-dialog.png"
