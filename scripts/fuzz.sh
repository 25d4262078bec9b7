#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs each
# for SECONDS (default 60) on all cores, then prints for each target its executions, coverage and findings.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: engine, controller, state, printlayout (default: all)
#
# The corpus grows in $BREVANT_FUZZ_DIR/<target>/corpus (default ~/.cache/brevant-fuzz), outside the tree;
# the seeds in tests/fuzz/corpus/<target> are read, never written. Findings (crash-*, timeout-*, leak-*,
# oom-*) go to $BREVANT_FUZZ_DIR/<target>/findings; reproduce one with build-fuzz/tests/fuzz/fuzz_<target> FILE.
# The exit status is 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(engine controller state printlayout)
cores=$(nproc)
work=${BREVANT_FUZZ_DIR:-$HOME/.cache/brevant-fuzz}

scripts/deps.sh fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
werror=OFF
[ "${CI:-}" = true ] && werror=ON
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=OFF -DBREVANT_FUZZ=ON \
  -DBREVANT_WERROR=$werror "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel "$cores" --target fuzz_targets

# Per target: its dictionary and the longest input worth trying (longer ones only slow the search down).
declare -A dict=([engine]=engine.dict [controller]=engine.dict [state]=state.dict [printlayout]=)
declare -A maxlen=([engine]=2048 [controller]=256 [state]=4096 [printlayout]=4096)

summary=()
found=0
failed=0
for target in "${targets[@]}"; do
  [ -n "${maxlen[$target]+x}" ] || { echo "unknown target: $target" >&2; exit 2; }
  dir="$work/$target"
  mkdir -p "$dir/corpus" "$dir/findings"
  options=(-timeout=1 -max_len="${maxlen[$target]}" -len_control=10 -max_total_time="$seconds" -print_final_stats=1
           -artifact_prefix="$dir/findings/")
  [ -n "${dict[$target]}" ] && options+=(-dict="$root/tests/fuzz/${dict[$target]}")
  echo "== fuzz_$target: $seconds s on $cores cores, corpus $dir/corpus"
  touch "$dir/.started"
  # One fuzzer per core on the one corpus folder (each picks up what the others add). The writable corpus
  # comes first: libFuzzer adds what it finds there; the seeds are only read.
  pids=()
  for ((i = 0; i < cores; i++)); do
    (cd "$dir" && exec "$root/build-fuzz/tests/fuzz/fuzz_$target" "${options[@]}" -seed=$((i + 1)) corpus \
       "$root/tests/fuzz/corpus/$target") >"$dir/run-$i.log" 2>&1 &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  execs=0
  cov=0
  features=0
  for ((i = 0; i < cores; i++)); do
    n=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$dir/run-$i.log")
    execs=$((execs + ${n:-0}))
    # The last progress line: "#N  REDUCE|NEW|pulse|DONE  cov: E ft: F ...".
    last=$(grep -E '^#[0-9]+.* cov: [0-9]+ ft: [0-9]+' "$dir/run-$i.log" | tail -n 1 || true)
    c=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+).*/\1/p' <<<"$last")
    f=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+).*/\2/p' <<<"$last")
    [ "${c:-0}" -gt "$cov" ] && cov=$c
    [ "${f:-0}" -gt "$features" ] && features=$f
  done
  new=$(find "$dir/findings" -type f -newer "$dir/.started" | wc -l)
  line="fuzz_$target: $execs executions in $seconds s, coverage $cov edges ($features features), \
corpus $(find "$dir/corpus" -type f | wc -l) inputs, $new findings"
  if [ "$status" -ne 0 ] || [ "$new" -gt 0 ]; then
    found=1
    failed=$((failed + 1))
    grep -h -E -A3 'ERROR: |fuzz check failed|runtime error' "$dir"/run-*.log | head -n 30 || true
    find "$dir/findings" -type f -newer "$dir/.started" | sed 's/^/  finding: /'
  fi
  echo "$line"
  summary+=("$line")
done

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
exit "$found"
