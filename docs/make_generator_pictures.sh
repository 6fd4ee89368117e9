#!/usr/bin/env bash
# Makes the README's pictures of the map generator: a generated 110 x 109 map
# for four tribes in each shape, whole at quarter size, and a part of the
# first at half size (drawn by arvenna-map), and the generate dialog of the
# built editor on a virtual X server.
# Usage: docs/make_generator_pictures.sh [display-number]   (run after building)
set -euo pipefail
cd "$(dirname "$0")/.."
display=":${1:-99}"
seed=2
work=$(mktemp -d)
xvfb_pid="" editor_pid=""
cleanup() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The seed of each shape's picture, chosen by eye.
for shape_seed in continents:$seed pangaea:4 archipelago:3; do
  shape=${shape_seed%:*}
  build/bin/arvenna-map generate "$work/$shape.mp" --width 110 --height 109 --tribes 4 \
    --shape "$shape" --seed "${shape_seed#*:}"
  build/bin/arvenna-map render "$work/$shape.mp" "docs/generate-$shape.png" --zoom quarter
done
build/bin/arvenna-map render "$work/continents.mp" docs/generate-detail.png --zoom half --region 4,8,44,30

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
# The width box has the focus, the height and seed boxes follow: the first map of the pictures above.
xdotool windowfocus "$dialog"
for value in 110 109 "$seed"; do
  xdotool key ctrl+a && xdotool type "$value" && xdotool key Tab
done
# Random, land and shape follow, then the tribes: 5 to 8 take no part.
xdotool key Tab Tab Tab Tab Tab Tab Tab
for _ in 5 6 7 8; do
  xdotool key space Tab
done
sleep 1
import -window "$dialog" docs/generate-dialog.png
echo "wrote docs/generate-{continents,pangaea,archipelago,detail,dialog}.png"
