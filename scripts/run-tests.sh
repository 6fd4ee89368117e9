#!/usr/bin/env bash
# Builds Arvenna MapEditor and its tests, then runs every test. Needs no
# display: widget tests use Qt's offscreen platform, and the whole-program
# test starts its own virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh --tests
scripts/build.sh -DARVENNA_BUILD_TESTS=ON
(cd build && ctest --output-on-failure --timeout 300 --parallel "$(nproc)")
# Every reader is fuzzed briefly on each run; scripts/fuzz.sh 600 for a long run.
scripts/fuzz.sh "${ARVENNA_FUZZ_SECONDS:-15}"
