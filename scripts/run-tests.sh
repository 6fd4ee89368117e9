#!/usr/bin/env bash
# Builds Arvenna MapEditor, its tests and its benchmark program, then runs
# every test. Needs no display: widget tests use Qt's offscreen platform, and
# the whole-program test starts its own virtual X server.
# Usage: scripts/run-tests.sh [ctest options], e.g. -R whole_program
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh --tests
# Every option is given, so that what another command left in the build's
# cache never changes what this one builds.
scripts/build.sh -DARVENNA_BUILD_TESTS=ON -DARVENNA_BUILD_BENCHMARKS=ON
(cd build && ctest --output-on-failure --timeout 300 --parallel "$(nproc)" "$@")
# A whole run also runs the tests of the model, the file formats and the
# editing logic under the address and undefined-behaviour sanitizers, and
# fuzzes every reader briefly; scripts/fuzz.sh 600 for a long run.
if [[ $# -eq 0 ]]; then
  scripts/sanitize-tests.sh
  scripts/fuzz.sh "${ARVENNA_FUZZ_SECONDS:-15}"
fi
