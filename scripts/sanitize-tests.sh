#!/usr/bin/env bash
# Builds the tests of the model, the file formats, the comparison of maps,
# the map's analysis and the editing logic with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, in build-asan/) and runs them
# once. Only those libraries and test programs are built. Exits non-zero on a
# failed test or any sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
programs=(core_test files_test compare_test analysis_test editing_test)
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen ARVENNA_APP_DIR="$PWD/build-asan/bin"
# A death test that limits the address space (RLIMIT_AS) to provoke a failed
# allocation means nothing here: AddressSanitizer reserves terabytes of
# address space for its shadow memory. Such tests are named *DeathTest.
status=0
for program in "${programs[@]}"; do
  binary=$(find build-asan/tests -type f -name "$program" -perm -u+x | head -n1)
  echo "== $program (address and undefined-behaviour sanitizers)"
  "$binary" --gtest_brief=1 --gtest_filter='-*DeathTest*' || status=1
done
exit "$status"
