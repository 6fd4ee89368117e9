#!/usr/bin/env bash
# The bash completion of arvenna-map, run as bash runs it on a Tab: each case
# is a command line and the words the completion must offer for its last word.
#
# Usage: completion_test.sh <completion-script> <arvenna-map> <work-folder>
set -uo pipefail
completion=${1:?usage: completion_test.sh <completion-script> <arvenna-map> <work-folder>}
program=${2:?}
work=${3:?}

framework=/usr/share/bash-completion/bash_completion
[[ -r $framework ]] || { echo "FAIL: bash-completion is not installed ($framework)" >&2; exit 1; }
# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$completion"

rm -rf "$work"
mkdir -p "$work/maps"
cd "$work" || exit 1
touch island.mp coast.mp villages.mpp shot.png shot.bmp notes.txt

failures=0
# expect "COMMAND LINE" "WORDS OFFERED, sorted, space-separated"
expect() {
  local line=$1 wanted=$2
  local -a COMP_WORDS
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$program
  local COMP_LINE="${COMP_WORDS[*]}" COMP_POINT COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _arvenna_map "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local offered
  offered=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | paste -sd ' ')
  if [[ $offered != "$wanted" ]]; then
    echo "FAIL: '$line' offers '$offered', expected '$wanted'" >&2
    failures=$((failures + 1))
  fi
}

expect "arvenna-map " "check diff generate info merge merge-villages render resize stats text"
expect "arvenna-map ch" "check"
expect "arvenna-map --" "--help --version"
expect "arvenna-map info " "coast.mp island.mp maps"
expect "arvenna-map check island.mp " "coast.mp island.mp maps"
expect "arvenna-map info --" "--format --help --version"
expect "arvenna-map check maps --format " "json text"
expect "arvenna-map stats " "coast.mp island.mp maps"
expect "arvenna-map stats island.mp --" "--format --help --version"
expect "arvenna-map render " "coast.mp island.mp maps"
expect "arvenna-map render island.mp " "maps shot.bmp shot.png"
expect "arvenna-map render island.mp shot.png " ""
expect "arvenna-map render island.mp shot.png --" "--help --region --version --zoom"
expect "arvenna-map render --zoom " "full half quarter third"
expect "arvenna-map render island.mp --zoom t" "third"
expect "arvenna-map render --zoom half island.mp " "maps shot.bmp shot.png"
expect "arvenna-map render island.mp shot.png --region " ""
expect "arvenna-map generate --width 20 " "coast.mp island.mp maps"
expect "arvenna-map generate out.mp --height " ""
expect "arvenna-map resize " "coast.mp island.mp maps"
expect "arvenna-map resize island.mp " "coast.mp island.mp maps"
expect "arvenna-map resize island.mp out.mp --anchor " "c e n ne nw s se sw w"
expect "arvenna-map resize island.mp out.mp --fill s" "savannah sealane swamp"
expect "arvenna-map resize --width 20 island.mp " "coast.mp island.mp maps"
expect "arvenna-map diff island.mp " "coast.mp island.mp maps"
expect "arvenna-map diff island.mp coast.mp --format " "json text"
expect "arvenna-map diff island.mp coast.mp --" "--format --help --keep --png --version --zoom"
expect "arvenna-map merge island.mp coast.mp " "coast.mp island.mp maps"
expect "arvenna-map merge --output out.mp island.mp coast.mp " "coast.mp island.mp maps"
expect "arvenna-map merge island.mp coast.mp island.mp --" "--help --keep --name --output --version"
expect "arvenna-map merge-villages " "maps villages.mpp"
expect "arvenna-map text island.mp --" "--help --keep --no-villages --version"

# The options of the commands with a parser of their own: every one its own help lists.
for command in generate resize diff merge merge-villages text; do
  options=$("$program" "$command" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u | paste -sd ' ')
  expect "arvenna-map $command --" "$(printf '%s\n' $options --version | sort -u | paste -sd ' ')"
done

# Every option whose value is named as choices ("--opt <a|b|c>") offers them.
while read -r option choices; do
  expect "arvenna-map generate $option " "$(tr '|' '\n' <<<"$choices" | sort | paste -sd ' ')"
done < <("$program" --help | sed -n 's/^  \(--[a-z-]*\) <\([a-z0-9]*|[a-z0-9|]*\)>.*/\1 \2/p')

if ((failures > 0)); then
  echo "$failures completions wrong" >&2
  exit 1
fi
echo "PASS"
