#!/bin/bash
# Start-up of brevant against a bare Qt window (bench/barewindow.cpp): both run with --exit-when-idle on the
# offscreen platform, so each process lasts from exec until its main window has painted its first frame and the
# event loop is idle. Interleaved rounds of hyperfine (the order turns each round), medians of the rounds; then
# the peak resident set size of each, interleaved as well. Further brevant binaries (say, one built from an
# older commit) are measured in the same rounds.
#
#   bench/startup.sh [BUILD_DIR] [ROUNDS] [RUNS] [OTHER_BREVANT ...]
#
# Defaults: build, 5 rounds of 10 runs for each program. Needs hyperfine, python3 and GNU time (/usr/bin/time).
set -euo pipefail

build=${1:-build}
rounds=${2:-5}
runs=${3:-10}
shift $(($# < 3 ? $# : 3))
programs=("$build/bench/barewindow" "$build/bin/brevant" "$@")
for program in "${programs[@]}"; do
    if [ ! -x "$program" ]; then
        echo "startup.sh: $program not found: build the project with the GUI and the benchmarks first" >&2
        exit 2
    fi
done
for tool in hyperfine python3 /usr/bin/time; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup.sh: $tool is not installed" >&2
        exit 2
    fi
done

export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevant-startup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM

count=${#programs[@]}
for ((r = 0; r < rounds; r++)); do
    commands=()
    for ((i = 0; i < count; i++)); do
        commands+=("${programs[$(((i + r) % count))]} --exit-when-idle")
    done
    hyperfine --style none --warmup 2 --runs "$runs" --export-json "$tmp/round$r.json" "${commands[@]}" >/dev/null
    for program in "${programs[@]}"; do
        /usr/bin/time -f '%M' -o "$tmp/rss" "$program" --exit-when-idle
        echo "$program $(cat "$tmp/rss")" >>"$tmp/rss.txt"
    done
done

python3 - "$tmp" "$rounds" "$runs" "${programs[@]}" <<'PY'
import json, statistics, sys
folder, rounds, runs, programs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
wall = {p: [] for p in programs}
cpu = {p: [] for p in programs}
for r in range(rounds):
    for result in json.load(open(f"{folder}/round{r}.json"))["results"]:
        program = result["command"].rsplit(" --exit-when-idle", 1)[0]
        wall[program].append(statistics.median(result["times"]))
        cpu[program].append(result["user"] + result["system"])
rss = {p: [] for p in programs}
for line in open(f"{folder}/rss.txt"):
    program, kib = line.rsplit(" ", 1)
    rss[program].append(int(kib))
print(f"start-up to the first idle frame, offscreen: {rounds} interleaved rounds of {runs} runs, medians")
print(f"{'program':<40} {'wall ms':>8} {'CPU ms':>8} {'peak RSS MiB':>13}   ratios to the bare window (wall, CPU, RSS)")
reference = programs[0]
m = lambda values: statistics.median(values)
for p in programs:
    ratios = "" if p == reference else (f"   {m(wall[p]) / m(wall[reference]):.2f}x  {m(cpu[p]) / m(cpu[reference]):.2f}x"
                                         f"  {m(rss[p]) / m(rss[reference]):.2f}x")
    print(f"{p:<40} {m(wall[p]) * 1e3:8.1f} {m(cpu[p]) * 1e3:8.1f} {m(rss[p]) / 1024:13.1f}{ratios}")
PY
