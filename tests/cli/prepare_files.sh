#!/bin/bash
# brevant-calc prepare with files: --save replaces a report atomically and refuses what is no regular file,
# --state refuses a directory and values no typed option could give. Usage: prepare_files.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
export SOURCE_DATE_EPOCH=1767225600
failures=0
passed=0

# check NAME EXPECTED_STATUS STDERR_REGEX -- COMMAND...: runs the command with a time limit; an empty
# regex wants an empty stderr.
check() {
    local name=$1 expected=$2 pattern=$3
    shift 4
    timeout 20 "$@" >out.txt 2>err.txt
    local status=$?
    local matched=1
    if [[ -z $pattern ]]; then [[ -s err.txt ]] && matched=0; else grep -Eq -- "$pattern" err.txt || matched=0; fi
    if [[ $status -ne $expected || $matched -eq 0 ]]; then
        echo "FAIL $name: exit $status (expected $expected), stderr: $(cat err.txt)"
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
}
expect() {
    if eval "$2"; then passed=$((passed + 1)); else echo "FAIL $1"; failures=$((failures + 1)); fi
}
salt=(prepare --formula NaCl --volume "1000 mL" --conc "0.1 mol/L")

# --save writes a new file and renames it over the old: whoever holds the old report keeps it whole.
printf 'old report' >report.txt
ln report.txt held.txt
check save_atomic 0 '' -- "$program" "${salt[@]}" --save report.txt
expect save_atomic_old_kept '[[ "$(cat held.txt)" == "old report" ]]'
expect save_atomic_new_written 'grep -q "SODIUM CHLORIDE" report.txt && [[ $(ls -A | grep -c "\.tmp$") -eq 0 ]]'
expect save_crlf 'grep -q $'"'"'c(NaCl) = 0.1 mol/L\r$'"'"' report.txt'

# A dangling link stays a link; its target is written.
mkdir -p reports
ln -s reports/kept.txt link.txt
check save_dangling_link 0 '' -- "$program" "${salt[@]}" --save link.txt
expect save_dangling_link_stays '[[ -L link.txt ]] && grep -q "SODIUM CHLORIDE" reports/kept.txt'

# A FIFO is refused at once instead of waiting for a reader.
mkfifo pipe.txt
check save_fifo 1 '^brevant-calc: --save: The report could not be saved as "[^"]*pipe.txt": it is not a regular file\.$' \
    -- "$program" "${salt[@]}" --save pipe.txt
expect save_fifo_stays '[[ -p pipe.txt ]]'

# A state that is a directory, or holds values no typed option could give: one line, exit 2, nothing written.
check state_directory 2 "^brevant-calc: --state: cannot read '\.': not a regular file$" -- "$program" prepare --state .
"$program" "${salt[@]}" --json >state.json
expect state_written '[[ -s state.json ]]'
edit_state() { # edit_state OUT PYTHON-STATEMENT (on the dict s)
    python3 -c "import json,sys; s=json.load(open('state.json')); $2; json.dump(s, open('$1','w'))"
}
edit_state null.json 's["problem"]["volume"][0]=None'
check state_null 2 '^brevant-calc: --state: field problem\.volume\[0\] is not a finite number$' \
    -- "$program" prepare --state null.json --save from-null.txt
expect state_null_nothing_written '[[ ! -e from-null.txt && ! -s out.txt ]]'
edit_state purity.json 's["problem"]["concentration"][1]=-50'
check state_purity 2 '^brevant-calc: --state: field problem\.concentration\[1\]: The purity must be above 0 and at most 100 %' \
    -- "$program" prepare --state purity.json
edit_state weight.json 's["problem"]["formulaWeight"]=0'
check state_no_molar_mass 2 '^brevant-calc: --state: field problem\.formulaWeight is not a positive molar mass$' \
    -- "$program" prepare --state weight.json
printf '{"problem": {"volume": [1e999, 0, 0]}}' >huge.json
check state_overflowing_number 2 '^brevant-calc: --state: ' -- "$program" prepare --state huge.json
edit_state big.json 's["problem"]["volume"][0]=1e308; s["problem"]["volumeUnit"][0]=7'
check state_overflowing_result 1 '^brevant-calc: Not computed: the numbers are too large' \
    -- "$program" prepare --state big.json
expect state_no_nan '! grep -Eqw "nan|inf" out.txt'

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
