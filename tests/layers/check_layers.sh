#!/usr/bin/env bash
# Keeps the layers' arrows one way: each folder of src/ (and the command-line
# tool) may include and link only the layers below it. A layer that reaches
# up fails this test with the file and line, or the CMake list, that does.
#
#   core                      the model and the document
#   files, generate, view     each on core alone
#   compare                   on core (diff and merge of map versions)
#   analysis                  on files and core (statistics, overlays' values, symmetry audit, whole-map check)
#   render                    on files, view and core (the streaming picture writer)
#   editing                   on view and core
#   commands                  on editing, render, compare, analysis, files, generate, view and core
#   app                       on everything
#   tools/arvenna-map         on render, compare, analysis, files, generate, view and core: no editor state
#
# Usage: check_layers.sh <source-root>
set -uo pipefail
root=${1:?usage: check_layers.sh <source-root>}
cd "$root" || exit 2

declare -A allowed=(
  [src/core]="core"
  [src/files]="core files"
  [src/analysis]="core files analysis"
  [src/generate]="core generate"
  [src/compare]="core compare"
  [src/view]="core view"
  [src/render]="core files view render"
  [src/editing]="core view editing"
  [src/commands]="core files compare analysis generate view render editing commands"
  [src/app]="core files compare analysis generate view render editing commands app"
  [tools/arvenna-map]="core files compare analysis generate view render"
)
# The same arrows as libraries.
declare -A library=(
  [core]=arvenna_core [files]=arvenna_files [compare]=arvenna_compare [analysis]=arvenna_analysis [generate]=arvenna_generate
  [view]=arvenna_view [render]=arvenna_render [editing]=arvenna_editing [commands]=arvenna_commands [app]=arvenna_app
)
layers="core files compare analysis generate view render editing commands app"

failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

for folder in "${!allowed[@]}"; do
  [[ -d "$folder" ]] || { fail "$folder: folder missing"; continue; }
  # Includes of another layer: "layer/File.h".
  while IFS=: read -r file line text; do
    layer=$(sed -E 's/^#include "([a-z-]+)\/.*/\1/' <<<"$text")
    [[ " $layers " == *" $layer "* ]] || continue
    [[ " ${allowed[$folder]} " == *" $layer "* ]] || fail "$file:$line: $folder may not include $layer: $text"
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^#include "[a-z-]+/' "$folder")
  # Libraries it links.
  while read -r linked; do
    for layer in $layers; do
      [[ "$linked" == "${library[$layer]}" ]] || continue
      [[ " ${allowed[$folder]} " == *" $layer "* ]] || fail "$folder/CMakeLists.txt: $folder may not link $linked"
    done
  done < <(sed -n '/target_link_libraries/,/)/p' "$folder/CMakeLists.txt" | grep -oE 'arvenna_[a-z_]+')
done

# The command-line tool and the view know nothing of the editor's state.
while IFS= read -r hit; do
  fail "$hit: the headless tool and the view may not use EditorState"
done < <(grep -rnw 'EditorState' tools/arvenna-map src/render src/view src/core src/files src/compare src/analysis src/generate)

if ((failures > 0)); then
  echo "$failures layering problem(s)" >&2
  exit 1
fi
echo "layers: every include and link points down"
