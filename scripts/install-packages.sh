#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing; with
# --fuzz, fuzzing) the editor needs, when any of them is missing. Runs apt-get
# as root, or via sudo.
set -euo pipefail

# help2man writes the manual pages from the programs' --help at build time;
# Qt's linguist tools (lupdate, lrelease and their CMake functions) compile
# the translations.
packages=(build-essential cmake qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgif-dev libpng-dev
          zlib1g-dev libisal-dev pkgconf help2man)
case "${1:-}" in
  --tests)
    # CPack's Debian package needs `file` to work out the shared library
    # dependencies; lintian checks the package, appstreamcli its software
    # centre metadata, bash-completion runs the completion of arvenna-map,
    # script gives a render a terminal (bsdutils), and git merges maps with
    # arvenna-map as its merge driver.
    packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils
               dpkg-dev file desktop-file-utils shared-mime-info lintian appstream bash-completion bsdutils git) ;;
  --fuzz)
    # clang and its libFuzzer runtime build the harnesses of fuzz/.
    packages+=(clang libclang-rt-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
