#!/usr/bin/env bash
# Builds Arvenna MapEditor with its default art and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
# Every option is given: the editor alone needs neither the test nor the
# benchmark libraries. The test and benchmark commands turn them on again.
scripts/build.sh -DARVENNA_BUILD_TESTS=OFF -DARVENNA_BUILD_BENCHMARKS=OFF

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'MSG'
The editor is built (build/bin/arvenna-mapeditor), but there is no display to
show it on: DISPLAY is not set. Run this command from a desktop session, or
log in with X forwarding (ssh -X), or start it on a virtual X server:
  xvfb-run -a build/bin/arvenna-mapeditor
MSG
  exit 2
fi
exec build/bin/arvenna-mapeditor "$@"
