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
  # The sources of the entries without a finished translation.
  unfinished=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    for message in context.iter('message'):
        translation = message.find('translation')
        if translation.get('type') == 'unfinished' or not ''.join(translation.itertext()):
            source = ''.join(message.find('source').itertext())
            print('%s: "%s"' % (context.findtext('name'), source.replace('\n', '\\n')))
PY
)
  if [[ -n "$unfinished" ]]; then
    echo "$(basename "$ts"): texts without a finished translation (run the target update_translations and translate them in Qt Linguist):" >&2
    echo "$unfinished" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "every text has a finished translation in: $*"
