#!/usr/bin/env bash
# Builds Brevant with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DBREVANT_WERROR=$werror >/dev/null
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --parallel "$(nproc)"
