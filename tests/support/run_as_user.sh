#!/usr/bin/env bash
# Runs a test program as an ordinary user, for the tests of permissions,
# which stop nothing for root. As root (as CI runs) the program and the
# program folder named by ARVENNA_APP_DIR are copied where the user "nobody"
# may read them, and run through setpriv as that user; as anyone else the
# program simply runs. Exit status 77 (skipped) where that cannot be done.
# Usage: run_as_user.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [[ $(id -u) != 0 ]]; then
  exec "$@"
fi
if ! command -v setpriv >/dev/null; then
  echo "setpriv is not installed (package util-linux): skipped" >&2
  exit 77
fi
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
program="$stage/$(basename "$1")"
cp "$1" "$program"
shift
if [[ -n "${ARVENNA_APP_DIR:-}" ]]; then
  cp -r "$ARVENNA_APP_DIR" "$stage/app"
  export ARVENNA_APP_DIR="$stage/app"
fi
chmod -R a+rX "$stage"
cd "$stage"
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$stage" TMPDIR=/tmp "$program" "$@"
