#!/usr/bin/env bash
# Builds the Debian package brevant_<version>_<architecture>.deb with CPack and prints its path.
#   scripts/package.sh [BUILD-FOLDER]     (default: build-deb)
# A new build folder is configured without the tests; an existing one (./test.sh's build) is used as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
build=${1:-build-deb}
testing=()
[ -f "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" >&2
(cd "$build" && cpack -G DEB) | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
