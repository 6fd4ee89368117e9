#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks the files it holds
# and the packages it depends on, unpacks it into a scratch root and runs the
# programs from there through their links in usr/bin. Needs no display and
# no root (dpkg-deb only unpacks), so it runs in CI as it is. The MIME
# database tool comes from scripts/install-packages.sh --tests.
#
# Usage: package_test.sh <cpack> <build-folder> <program-folder> <work-folder>
set -uo pipefail

cpack=${1:?usage: package_test.sh <cpack> <build-folder> <program-folder> <work-folder>}
build=${2:?}
program_folder=${3:?}
work=${4:?}
app=usr/lib/arvenna-mapeditor
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
fi
debs=("$work"/arvenna-mapeditor_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one arvenna-mapeditor_*.deb in $work, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The file list, one path a line without the leading "./".
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
expect_file() {
  grep -qxF "$1" <<<"$listing" || fail "the package lacks $1"
}
doc=usr/share/doc/arvenna-mapeditor
man=usr/share/man/man1
expected=("$app/arvenna-mapeditor" "$app/arvenna-map" "$app/kelvor.txt" usr/bin/arvenna-mapeditor usr/bin/arvenna-map
          usr/share/applications/arvenna-mapeditor.desktop usr/share/mime/packages/arvenna-mapeditor.xml
          "$doc/copyright" "$doc/changelog.gz" "$man/arvenna-mapeditor.1.gz" "$man/arvenna-map.1.gz"
          usr/share/metainfo/org.arvenna.MapEditor.metainfo.xml usr/share/bash-completion/completions/arvenna-map)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/arvenna-mapeditor.png")
done
for path in "${expected[@]}"; do
  expect_file "$path"
done
pictures=0
for picture in "$program_folder"/*.gif; do
  expect_file "$app/$(basename "$picture")"
  pictures=$((pictures + 1))
done
[[ $pictures -gt 150 ]] || fail "only $pictures pictures in the program folder $program_folder"
echo "holds the programs, kelvor.txt, $pictures pictures, the menu entry, ${#icon_sizes[@]} icon sizes, the map type,"
echo "the copyright file, the changelog, two manual pages, the AppStream metadata and the bash completion"

# Debian's own checks: no error and no warning (lintian comes with the test
# command's packages; a machine without it skips this part).
if command -v lintian >/dev/null; then
  # lintian warns when it runs as root; that is not about the package.
  if ! lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    fail "lintian finds errors or warnings"
  fi
  grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian finds errors or warnings"
  echo "lintian: no error, no warning"
else
  echo "lintian is not installed: not run"
fi

# dpkg-shlibdeps must have found the Qt 6 runtime.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
echo "depends: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "cannot unpack the package"
[[ -L $root/usr/bin/arvenna-mapeditor ]] || fail "usr/bin/arvenna-mapeditor is not a link"
[[ $(readlink -f "$root/usr/bin/arvenna-mapeditor") == "$(readlink -f "$root/$app/arvenna-mapeditor")" ]] ||
  fail "usr/bin/arvenna-mapeditor does not lead to the program folder"

# The file type builds into a MIME database, and *.mp files take it.
mime="$work/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/arvenna-mapeditor.xml" "$mime/packages/"
output=$(XDG_DATA_HOME="$work" update-mime-database "$mime" 2>&1) || fail "update-mime-database: $output"
[[ -z $output ]] || fail "update-mime-database complains: $output"
grep -q ':application/x-arvenna-map:\*\.mp$' "$mime/globs2" || fail "no *.mp glob in the MIME database: $(cat "$mime/globs2")"

# Every screenshot the AppStream metadata names is a file the package ships
# with its documentation (and the repository in docs/).
shots=$(sed -n 's|.*<image>.*/\([^/<]*\.png\)</image>.*|\1|p' "$root/usr/share/metainfo/org.arvenna.MapEditor.metainfo.xml")
[[ -n $shots ]] || fail "the AppStream metadata names no screenshot"
for shot in $shots; do
  [[ -f $root/$doc/screenshots/$shot ]] || fail "the AppStream metadata names $shot, which the package lacks"
done
echo "screenshots: $(wc -w <<<"$shots") in the AppStream metadata, each in $doc/screenshots"

# The changelog's latest entry is this version.
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$root/$doc/changelog.gz" | head -n1 | sed -n 's/^arvenna-mapeditor (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$package_version" ]] ||
  fail "the changelog's latest entry is $changelog_version, the package $package_version"

# Each manual page names every option and command its program's help lists
# (arvenna-map's generate and resize have options of their own), its exit statuses and
# the files it reads. Run without a display, as on a server.
manual_text() {
  MANWIDTH=200 man -l "$root/$man/$1.1.gz" 2>/dev/null | col -b
}
help_words() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" | grep -oE -- '--[a-z][a-z-]*' | sort -u
}
for program in arvenna-map arvenna-mapeditor; do
  text=$(manual_text "$program")
  words=$(help_words "$root/usr/bin/$program" --help)
  [[ $program == arvenna-map ]] &&
    words+=$'\n'$(help_words "$root/usr/bin/$program" generate --help) &&
    words+=$'\n'$(help_words "$root/usr/bin/$program" resize --help) &&
    words+=$'\n'$("$root/usr/bin/$program" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z]*\) .*/\1/p')
  for word in $words; do
    grep -qF -- "$word" <<<"$text" || fail "the manual page of $program lacks $word"
  done
  for section in "EXIT STATUS" FILES kelvor.txt; do
    grep -qF -- "$section" <<<"$text" || fail "the manual page of $program lacks $section"
  done
  echo "manual page of $program: $(wc -w <<<"$words") options and commands, exit statuses, files"
done

version=$("$root/usr/bin/arvenna-map" --version) || fail "arvenna-map --version failed"
[[ -n $version ]] || fail "arvenna-map --version printed nothing"
echo "arvenna-map --version: $version"
echo "PASS"
