#!/usr/bin/env bash
# arvenna-map render shows a progress line on stderr when stderr is a
# terminal and the render has run for more than a second, and none
# otherwise. `script` gives the program a terminal. A held render writes its
# picture into a pipe that this script does not read until the render has
# waited a little over a second on it, so that the test depends neither on
# how fast the machine draws nor on how soon a process is scheduled: the
# program is never stopped by a signal (which `script` would follow by
# stopping itself, and might do only after it was woken again).
#
# Usage: render_progress_test.sh <arvenna-map> <work-folder>
set -uo pipefail
export LC_ALL=C
program=${1:?usage: render_progress_test.sh <arvenna-map> <work-folder>}
work=${2:?}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# A map file: width and height (little-endian 16-bit words), the word 4, then
# one terrain byte a cell; 0x18 is ocean. The picture of the large one (about
# 1.7 MB of PNG) is larger than the program's file buffer and a pipe together,
# so its writing waits on a pipe that nobody reads before the last band.
map_of() {
  local side=$1
  printf "\\x$(printf %02x $((side % 256)))\\x$(printf %02x $((side / 256)))"
  printf "\\x$(printf %02x $((side % 256)))\\x$(printf %02x $((side / 256)))\\x04\\x00"
  head -c $((side * side)) /dev/zero | tr '\0' '\030'
}
map_of 500 >large.mp
map_of 20 >small.mp

# Runs a render into OUT, its stderr into LOG, and prints the render's exit
# status. With `hold`, OUT is a pipe: once the first bytes of the picture
# arrive (the render is under way, its clock running), nothing is read for
# 1.2 seconds, while the program waits to write; then the rest is drained.
# Usage: render OUT hold|go LOG COMMAND...
render() {
  local out=$1 hold=$2 log=$3
  shift 3
  rm -rf "$(dirname "$out")" && mkdir "$(dirname "$out")"
  if [[ $hold == hold ]]; then
    mkfifo "$out"
    # Held open for reading and writing, so that neither side's open waits
    # and the program's writes never find the pipe without a reader.
    exec 3<>"$out"
  fi
  "$@" >/dev/null 2>"$log" &
  local runner=$!
  if [[ $hold == hold ]]; then
    local byte
    until IFS= read -r -N 1 -t 0.1 -u 3 byte; do
      kill -0 "$runner" 2>/dev/null || fail "the render of $out ended without writing: $(cat -A "$log")"
    done
    sleep 1.2
    cat <&3 >/dev/null &
    local drainer=$!
  fi
  wait "$runner"
  local status=$?
  if [[ $hold == hold ]]; then
    kill "$drainer" 2>/dev/null
    wait "$drainer" 2>/dev/null
    exec 3>&-
  fi
  echo "$status"
}

# On a terminal, held past a second: the line, rewritten in place, ending at 100 %.
status=$(render out/large.png hold /dev/null script -qefc "exec '$program' render large.mp out/large.png" terminal.log)
[[ $status == 0 ]] || fail "the render on a terminal ended with $status: $(cat -A terminal.log)"
grep -q $'\rarvenna-map: rendering [0-9]*%' terminal.log || fail "no progress line on the terminal: $(cat -A terminal.log)"
grep -q 'rendering 100%' terminal.log || fail "the progress line does not reach 100%: $(cat -A terminal.log)"
echo "terminal: $(tr '\r' '\n' <terminal.log | grep -c rendering) progress updates"

# stderr to a file, held just as long: nothing.
status=$(render out/large.png hold file.log "$program" render large.mp out/large.png)
[[ $status == 0 ]] || fail "the render to a file ended with $status: $(cat file.log)"
[[ ! -s file.log ]] || fail "progress written to a file: $(cat file.log)"

# On a terminal, a render of well under a second: nothing.
status=$(render out/small.png go /dev/null script -qefc "exec '$program' render small.mp out/small.png" quick.log)
[[ $status == 0 ]] || fail "the quick render ended with $status"
! grep -q rendering quick.log || fail "progress shown for a quick render: $(cat -A quick.log)"
echo "PASS"
