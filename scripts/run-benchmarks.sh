#!/usr/bin/env bash
# Builds Arvenna MapEditor with its tests and benchmark program, then runs the
# benchmarks (no display needed). Options go to the benchmark program; without
# any, each case runs five times and only the summaries are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh --tests
# The same options as the test command, so that neither undoes the other.
scripts/build.sh -DARVENNA_BUILD_TESTS=ON -DARVENNA_BUILD_BENCHMARKS=ON
if [[ $# -eq 0 ]]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
exec build/benchmarks/arvenna_bench "$@"
