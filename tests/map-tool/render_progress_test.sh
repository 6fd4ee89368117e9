#!/usr/bin/env bash
# arvenna-map render shows a progress line on stderr when stderr is a
# terminal and the render has run for more than a second, and none
# otherwise. `script` gives the program a terminal; the render is held
# stopped for a little over a second once it has begun writing, so that the
# test does not depend on how fast the machine draws.
#
# Usage: render_progress_test.sh <arvenna-map> <work-folder>
set -uo pipefail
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
# one terrain byte a cell; 0x18 is ocean.
map_of() {
  local side=$1
  printf "\\x$(printf %02x $((side % 256)))\\x$(printf %02x $((side / 256)))"
  printf "\\x$(printf %02x $((side % 256)))\\x$(printf %02x $((side / 256)))\\x04\\x00"
  head -c $((side * side)) /dev/zero | tr '\0' '\030'
}
map_of 500 >large.mp
map_of 20 >small.mp

# Runs a render into out/, its stderr into LOG, and, with `pause`, stops it for
# 1.2 seconds once its picture file appears. Prints the render's exit status.
# Usage: render MAP pause|go LOG COMMAND...
render() {
  local map=$1 pause=$2 log=$3
  shift 3
  rm -rf out && mkdir out
  "$@" >/dev/null 2>"$log" &
  local runner=$!
  if [[ $pause == pause ]]; then
    # The program: the command itself, or the child that `script` started.
    local pid="" i candidate
    for ((i = 0; i < 1000; i++)); do
      for candidate in "$runner" $(pgrep -P "$runner"); do
        [[ $(cat "/proc/$candidate/comm" 2>/dev/null) == arvenna-map ]] && pid=$candidate
      done
      [[ -n $pid && -n $(ls -A out) ]] && break
      sleep 0.01
    done
    [[ -n $pid ]] || fail "the render of $map did not start"
    # `script` stops itself when its child stops: wake both.
    kill -STOP "$pid" && sleep 1.2 && kill -CONT "$pid" "$runner"
  fi
  wait "$runner"
  echo $?
}

# On a terminal, held past a second: the line, rewritten in place, ending at 100 %.
status=$(render large.mp pause /dev/null script -qefc "exec '$program' render large.mp out/large.png" terminal.log)
[[ $status == 0 ]] || fail "the render on a terminal ended with $status: $(cat terminal.log)"
grep -q $'\rarvenna-map: rendering [0-9]*%' terminal.log || fail "no progress line on the terminal: $(cat -A terminal.log)"
grep -q 'rendering 100%' terminal.log || fail "the progress line does not reach 100%: $(cat -A terminal.log)"
echo "terminal: $(tr '\r' '\n' <terminal.log | grep -c rendering) progress updates"

# stderr to a file, held just as long: nothing.
status=$(render large.mp pause file.log "$program" render large.mp out/large.png)
[[ $status == 0 ]] || fail "the render to a file ended with $status"
[[ ! -s file.log ]] || fail "progress written to a file: $(cat file.log)"

# On a terminal, a render of well under a second: nothing.
status=$(render small.mp go /dev/null script -qefc "exec '$program' render small.mp out/small.png" quick.log)
[[ $status == 0 ]] || fail "the quick render ended with $status"
! grep -q rendering quick.log || fail "progress shown for a quick render: $(cat -A quick.log)"
echo "PASS"
