#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing Brevant need are installed. As root it installs
# the missing ones with apt-get; otherwise it prints the exact apt-get line to run and fails.
# `scripts/deps.sh fuzz` adds what the fuzz targets need: clang and its runtimes (libFuzzer, the sanitizers).
set -euo pipefail

packages=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  qt6-base-dev fonts-liberation
  locales-all
  python3 python3-numpy
  xdg-utils  # xdg-open: Online Help opens its page in the desktop's browser
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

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
