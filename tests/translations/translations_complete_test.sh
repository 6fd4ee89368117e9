#!/usr/bin/env bash
# Fails when a text of the program's sources has no finished translation:
# each .ts file is copied, brought up to date with the sources by lupdate
# (as the target update_translations would), and every entry still
# unfinished in the copy is named.
#
# Usage: translations_complete_test.sh LUPDATE SOURCE-FOLDER WORK-FOLDER TS-FILE...
set -uo pipefail
lupdate=${1:?usage}
sources=${2:?usage}
work=${3:?usage}
shift 3
rm -rf "$work" && mkdir -p "$work" || exit 2

failures=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy" || exit 2
  if ! "$lupdate" -silent -locations none -no-obsolete "$sources" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    exit 2
  fi
  # The sources of the entries without a finished translation (lupdate
  # marks a new or changed text, and an empty translation, unfinished).
  unfinished=$(awk '
    /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
    /<source>/ { source = ""; reading = 1 }
    reading { source = source (source == "" ? "" : "\\n") $0 }
    /<\/source>/ { reading = 0; gsub(/.*<source>|<\/source>.*/, "", source) }
    /type="unfinished"/ { print context ": \"" source "\"" }
  ' "$copy")
  if [[ -n "$unfinished" ]]; then
    echo "$(basename "$ts"): texts without a finished translation (run the target update_translations and translate them in Qt Linguist):" >&2
    echo "$unfinished" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "every text has a finished translation in: $*"
