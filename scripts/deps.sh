#!/usr/bin/env bash
# Makes sure the Debian packages that one command of the project needs are installed:
#   scripts/deps.sh run       build and start the programs (./run.sh)
#   scripts/deps.sh test      build everything and run the tests (./test.sh), the default
#   scripts/deps.sh package   build the .deb (scripts/package.sh)
#   scripts/deps.sh fuzz      build and run the fuzz targets (scripts/fuzz.sh): clang with libFuzzer
#   scripts/deps.sh ci        all of these and what CI checks besides (.ci/run)
# As root it installs the missing ones with apt-get; otherwise it prints the exact apt-get line to run and
# fails.
set -euo pipefail

run=(
  cmake g++ make
  libcli11-dev nlohmann-json3-dev
  qt6-base-dev fonts-liberation
  xdg-utils  # xdg-open: Online Help opens its page in the desktop's browser
)
test=(
  "${run[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  locales-all
  python3 python3-numpy python3-jsonschema  # the JSON schema test
  groff-base desktop-file-utils appstream  # the manual pages, the desktop entry and the metainfo are checked
)
package=(
  "${run[@]}"
  dpkg-dev file  # CPack computes the package's dependencies with dpkg-shlibdeps
)
fuzz=(
  "${test[@]}"
  clang libclang-rt-14-dev  # libFuzzer and the sanitizers' runtimes
)
ci=(
  "${test[@]}" "${package[@]}" "${fuzz[@]}"
  clang-format
  man-db  # man -w finds the installed manual pages
)

case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  package) packages=("${package[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  ci) packages=("${ci[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|test|package|fuzz|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Brevant needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
