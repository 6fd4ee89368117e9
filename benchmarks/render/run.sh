#!/usr/bin/env bash
# Times arvenna-map render against Tiled's tmxrasterizer on the same map, as
# whole processes, and the 1000 x 1000 map at quarter and at full size
# (8000 x 8000 and 32000 x 32000 pixels) with their peak memory. Needs a build
# (build/bin), hyperfine, ImageMagick's convert, /usr/bin/time and
# tmxrasterizer (Debian package tiled; install it only for this benchmark):
#
#     benchmarks/render/run.sh [BUILD_DIR]
#
# Each figure comes with the load average of the machine when it was taken:
# other work on a 2-core machine weighs on every wall time.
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
load() { cut -d' ' -f1 /proc/loadavg; }
map="$bin/arvenna-map"
# tmxrasterizer is a Qt GUI program: it needs a platform, here the offscreen one.
tmx="env QT_QPA_PLATFORM=offscreen tmxrasterizer"

echo "load average before: $(load)"
hyperfine --warmup 3 --min-runs 20 --export-json "$work/render.json" \
  -n "arvenna-map PNG" "$map render $work/varied.mp $work/arvenna.png" \
  -n "tmxrasterizer PNG" "$tmx $work/varied.tmx $work/tiled.png" \
  -n "arvenna-map BMP" "$map render $work/varied.mp $work/arvenna.bmp" \
  -n "tmxrasterizer BMP" "$tmx $work/varied.tmx $work/tiled.bmp"

echo "load average after: $(load)"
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

# One render of the large map with its time, peak memory and file size.
render_large() {
  local zoom=$1 out=$2
  echo
  echo "1000 x 1000 map at $zoom size to PNG (load average $(load)):"
  /usr/bin/time -v "$map" render "$work/large.mp" "$work/$out" --zoom "$zoom" 2>"$work/$out.time"
  grep -E 'User time|System time|Elapsed|Maximum resident' "$work/$out.time"
  printf '  file: %s bytes\n' "$(stat -c %s "$work/$out")"
}
render_large quarter large-quarter.png
render_large full large-full.png
rm -f "$work/large-full.png"
