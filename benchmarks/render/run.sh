#!/usr/bin/env bash
# Times arvenna-map render against Tiled's tmxrasterizer on the same map, as
# whole processes, and the 1000 x 1000 map at quarter size with its peak
# memory. Needs a build (build/bin), hyperfine, ImageMagick's convert,
# /usr/bin/time and tmxrasterizer (Debian package tiled; install it only for
# this benchmark):
#
#     benchmarks/render/run.sh [BUILD_DIR]
#
# With ARVENNA_RENDER_FULL=1 it also renders the 1000 x 1000 map at full size
# (32000 x 32000 pixels) and reports its time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
bin=$(cd "$build/bin" && pwd)
work=$build/benchmarks/render-work
mkdir -p "$work"
work=$(cd "$work" && pwd)

for tool in hyperfine tmxrasterizer convert /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

benchmarks/render/make_maps.py "$bin" "$work"
map="$bin/arvenna-map"
# tmxrasterizer is a Qt GUI program: it needs a platform, here the offscreen one.
tmx="env QT_QPA_PLATFORM=offscreen tmxrasterizer"

hyperfine --warmup 3 --min-runs 20 --export-json "$work/render.json" \
  -n "arvenna-map PNG" "$map render $work/varied.mp $work/arvenna.png" \
  -n "tmxrasterizer PNG" "$tmx $work/varied.tmx $work/tiled.png" \
  -n "arvenna-map BMP" "$map render $work/varied.mp $work/arvenna.bmp" \
  -n "tmxrasterizer BMP" "$tmx $work/varied.tmx $work/tiled.bmp"

echo
echo "tmxrasterizer time / arvenna-map time, same pixels:"
python3 - "$work/render.json" <<'PY'
import json, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for fmt in ("PNG", "BMP"):
    ours, peer = runs["arvenna-map " + fmt], runs["tmxrasterizer " + fmt]
    wall = peer["mean"] / ours["mean"]
    cpu = (peer["user"] + peer["system"]) / (ours["user"] + ours["system"])
    print("  %s: %.2f s vs %.3f s wall, %.1fx; processor time %.1fx" % (fmt, peer["mean"], ours["mean"], wall, cpu))
PY

echo
echo "pictures (pixels, bytes):"
for f in arvenna.png tiled.png arvenna.bmp tiled.bmp; do
  printf '  %-12s %s %s\n' "$f" "$(identify -format '%wx%h' "$work/$f")" "$(stat -c %s "$work/$f")"
done

echo
echo "1000 x 1000 map at quarter size to PNG:"
/usr/bin/time -v "$map" render "$work/large.mp" "$work/large-quarter.png" --zoom quarter 2>"$work/large-quarter.time"
grep -E 'User time|System time|Elapsed|Maximum resident' "$work/large-quarter.time"
printf '  file: %s bytes\n' "$(stat -c %s "$work/large-quarter.png")"

if [[ "${ARVENNA_RENDER_FULL:-0}" == 1 ]]; then
  echo
  echo "1000 x 1000 map at full size (32000 x 32000) to PNG:"
  /usr/bin/time -v "$map" render "$work/large.mp" "$work/large-full.png" 2>"$work/large-full.time"
  grep -E 'User time|System time|Elapsed|Maximum resident' "$work/large-full.time"
  printf '  file: %s bytes\n' "$(stat -c %s "$work/large-full.png")"
  rm -f "$work/large-full.png"
fi
