#!/usr/bin/env bash
# Builds the desktop program and the command-line tool, then starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
# A new build folder leaves the tests out (they need GoogleTest and Google Benchmark); one that ./test.sh
# made keeps them.
testing=()
[ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" >/dev/null
cmake --build build --parallel "$(nproc)" --target brevant brevant-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
Built build/bin/brevant and build/cli/brevant-calc, but there is no display here (neither DISPLAY nor
WAYLAND_DISPLAY is set), so the desktop program cannot open its window. Run ./run.sh in a desktop session,
or use the command-line tool: build/cli/brevant-calc --help
TEXT
  exit 1
fi
exec build/bin/brevant "$@"
