#!/bin/bash
# Lines per second of `brevant-calc eval` reading expressions from standard input: CPU time (user + system) of
# the whole process, interleaved rounds, medians. Further brevant-calc binaries (say, one built from an older
# commit) are measured in the same rounds.
#
#   bench/eval-lines.sh [BUILD_DIR] [BYTES] [LINES] [ROUNDS] [OTHER_BREVANT_CALC ...]
#
# Defaults: build, 10-byte lines (engine_bench --lines BYTES gives the line), 200000 lines, 5 rounds.
set -euo pipefail

build=${1:-build}
bytes=${2:-10}
lines=${3:-200000}
rounds=${4:-5}
shift $(($# < 4 ? $# : 4))
calcs=("$build/cli/brevant-calc" "$@")
for program in "${calcs[@]}" "$build/bench/engine_bench"; do
    if [ ! -x "$program" ]; then
        echo "eval-lines.sh: $program not found: build the project first" >&2
        exit 2
    fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevant-eval.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM
line=$("$build/bench/engine_bench" --lines "$bytes")
awk -v line="$line" -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print line }' >"$tmp/lines.txt"

declare -A seconds
TIMEFORMAT='%U %S'
for ((r = 0; r < rounds; r++)); do
    for calc in "${calcs[@]}"; do
        read -r user system < <({ time "$calc" eval <"$tmp/lines.txt" >/dev/null; } 2>&1)
        seconds[$calc]+="$(echo "$user + $system" | bc) "
    done
done

echo "$lines lines of $bytes bytes (\"$line\"), $rounds interleaved rounds, median CPU time"
first=""
for calc in "${calcs[@]}"; do
    median=$(printf '%s\n' ${seconds[$calc]} | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    rate=$(echo "$lines / $median" | bc)
    if [ -z "$first" ]; then
        first=$median
        echo "$rate lines/s  $calc"
    else
        echo "$rate lines/s  $calc  ($(echo "scale=2; $median / $first" | bc)x the time of the first)"
    fi
done
