#!/bin/sh
# The molar mass of the 176 table formulas: Brevant's input-line path (engine_bench FormulaMassTable) beside the
# npm package mf-parser (parse + mass), measured interleaved in one run, CPU time, medians; prints the ratio.
#
#   bench/peer-formula.sh [BUILD_DIR] [ROUNDS] [OTHER_ENGINE_BENCH ...]
#
# BUILD_DIR defaults to build; ROUNDS to 5. Further engine_bench binaries (say, one built from an older commit)
# are measured in the same rounds, each with its own ratio. Needs node and npm; mf-parser is installed into a
# temporary folder that is removed afterwards (MF_PARSER_VERSION picks another version than 3.9.3).
set -eu

build=${1:-build}
rounds=${2:-5}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
bench="$build/bench/engine_bench"
if [ ! -x "$bench" ]; then
    echo "peer-formula.sh: $bench not found: build the project first (cmake --build $build)" >&2
    exit 2
fi
for tool in node npm; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "peer-formula.sh: $tool is needed (apt-get install nodejs npm)" >&2
        exit 2
    fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevant-peer.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM
npm install --prefix "$tmp" --no-audit --no-fund --no-save --silent "mf-parser@${MF_PARSER_VERSION:-3.9.3}" >&2
"$bench" --formulas >"$tmp/formulas.tsv"

cat >"$tmp/peer.mjs" <<'EOF'
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { MF } from 'mf-parser';

const [formulaFile, roundsText, ...benches] = process.argv.slice(2);
const rows = readFileSync(formulaFile, 'utf8').trim().split('\n').map((line) => line.split('\t'));
// mf-parser writes an adduct or hydrate with a dot where the input line joins it with "+".
const formulas = rows.map(([formula]) => formula.replace('+', '.'));

let disagree = 0;
rows.forEach(([formula, mass], k) => {
    const peer = new MF(formulas[k]).getInfo().mass;
    // The two programs use different atomic-weight tables: a formula read differently is far off, not 0.01 %.
    if (Math.abs(peer - Number(mass)) > 1e-4 * Number(mass)) {
        console.error(`mass differs: ${formula}: brevant ${mass}, mf-parser ${peer}`);
        disagree++;
    }
});

let sink = 0;
// CPU and wall time of mf-parser per formula, in microseconds, over at least half a second.
function peerRound() {
    let passes = 0;
    const cpu0 = process.cpuUsage();
    const wall0 = process.hrtime.bigint();
    let cpu;
    do {
        for (const f of formulas) sink += new MF(f).getInfo().mass;
        passes++;
        cpu = process.cpuUsage(cpu0);
    } while (cpu.user + cpu.system < 500000);
    const wall = Number(process.hrtime.bigint() - wall0) / 1000;
    const n = passes * formulas.length;
    return { cpu: (cpu.user + cpu.system) / n, wall: wall / n };
}

function brevantRound(bench) {
    const out = execFileSync(bench, ['--benchmark_filter=^FormulaMassTable$', '--benchmark_format=json',
        '--benchmark_min_time=0.5'], { encoding: 'utf8' });
    const run = JSON.parse(out).benchmarks[0];
    if (run.error_occurred) throw new Error(`${bench}: ${run.error_message}`);
    return { cpu: run['us/formula'], wall: (run.real_time / run.cpu_time) * run['us/formula'] };
}

const median = (values) => {
    const s = [...values].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const rounds = Number(roundsText);
for (let k = 0; k < 2000; k++) for (const f of formulas) sink += new MF(f).getInfo().mass; // JIT warm-up
const peer = [];
const ours = benches.map(() => []);
for (let r = 0; r < rounds; r++) {
    benches.forEach((bench, b) => ours[b].push(brevantRound(bench)));
    peer.push(peerRound());
}

const fmt = (x) => x.toFixed(3).padStart(8);
const peerCpu = median(peer.map((p) => p.cpu));
const peerWall = median(peer.map((p) => p.wall));
console.log(`${formulas.length} formulas, ${rounds} interleaved rounds, medians (µs per formula)`);
console.log(`${'CPU'.padStart(8)} ${'wall'.padStart(8)}  ${'ratio'.padStart(6)}  what`);
console.log(`${fmt(peerCpu)} ${fmt(peerWall)}  ${'1.00'.padStart(6)}  mf-parser (new MF(f).getInfo().mass)`);
benches.forEach((bench, b) => {
    const cpu = median(ours[b].map((o) => o.cpu));
    const wall = median(ours[b].map((o) => o.wall));
    console.log(`${fmt(cpu)} ${fmt(wall)}  ${(peerCpu / cpu).toFixed(2).padStart(6)}  ${bench} (expr::RequestFormulaMass)`);
});
console.log('ratio: mf-parser CPU time / Brevant CPU time (throughput relative to mf-parser)');
if (disagree) console.log(`${disagree} formulas gave different masses (listed on stderr)`);
if (sink === 0) console.log('');
EOF

node "$tmp/peer.mjs" "$tmp/formulas.tsv" "$rounds" "$bench" "$@"
