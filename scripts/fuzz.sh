#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and the sanitizers into
# build-fuzz/ and runs each for SECONDS (default 60), seeded from
# fuzz/corpus/<harness>/. Exits non-zero on the first finding and prints the
# input that reproduces it. Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

scripts/install-packages.sh --fuzz

harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
  harnesses=($(sed -n '/^set(ARVENNA_FUZZ_HARNESSES/,/^)/{/^  /p}' fuzz/CMakeLists.txt))
fi

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DARVENNA_FUZZ=ON -DARVENNA_BUILD_TESTS=OFF -DARVENNA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
status=0
for harness in "${harnesses[@]}"; do
  work="build-fuzz/fuzz/work/$harness"
  findings="build-fuzz/fuzz/findings/$harness"
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  log="build-fuzz/fuzz/$harness.log"
  echo "== $harness: ${seconds}s"
  # New inputs go to the work folder; the kept corpus only seeds the run.
  if build-fuzz/fuzz/fuzz_"$harness" "$work" "fuzz/corpus/$harness" -max_total_time="$seconds" \
       -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$log" | tr '\n' ' '
    echo
  else
    status=1
    echo "FINDING in $harness (log: $log)"
    tail -n 40 "$log"
    for artifact in "$findings"/*; do
      [[ -f "$artifact" ]] || continue
      echo "-- reproducer $artifact (replay: build-fuzz/fuzz/fuzz_$harness $artifact)"
      od -A d -t x1z -v "$artifact" | head -n 20
    done
  fi
done
exit "$status"
