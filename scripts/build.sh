#!/usr/bin/env bash
# Configures and builds the editor, its art and (unless told otherwise) its
# tests into build/. Usage: scripts/build.sh [extra cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
