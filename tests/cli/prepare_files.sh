#!/bin/bash
# brevant-calc prepare with files: --save replaces a report atomically and refuses what is no regular file,
# --save-dir never replaces one, --state refuses a directory, values no typed option could give and formats
# it does not know, a batch's JSON runs again. Usage: prepare_files.sh PROGRAM WORKDIR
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
edit_state big.json 's["problem"]["volume"][0]=1e308; s["problem"]["volumeUnit"][0]=7; s["problem"]["volumeUnitName"][0]="gal"'
check state_overflowing_result 1 '^brevant-calc: Not computed: the numbers are too large' \
    -- "$program" prepare --state big.json
expect state_no_nan '! grep -Eqw "nan|inf" out.txt'

# A unit's name beside its index must name the same unit: an index edited alone is refused, not misread.
edit_state index-alone.json 's["problem"]["volumeUnit"][0]=7'
check state_index_alone 2 '^brevant-calc: --state: field problem\.volumeUnitName\[0\]: "mL" is not the unit its index 7 names \(gal\)$' \
    -- "$program" prepare --state index-alone.json
# The file's own text in that message is quoted, so that a line break in it cannot split the message.
edit_state newline.json 's["problem"]["massUnitName"]="g"+chr(10)+"kg"'
check state_name_one_line 2 '^brevant-calc: --state: field problem\.massUnitName: "g\\nkg" is not the unit its index 2 names \(g\)$' \
    -- "$program" prepare --state newline.json
expect state_name_one_line_only '[[ $(wc -l <err.txt) -eq 1 ]]'
edit_state by-spelling.json 's["problem"]["concentrationUnitName"][0]="mol/dm3"'
check state_name_any_spelling 0 '' -- "$program" prepare --state by-spelling.json
# A file written before the format had a name, a version and unit names loads as it did, with the same state.
edit_state old.json 'del s["format"], s["version"]; [s["problem"].pop(k) for k in list(s["problem"]) if k.endswith("UnitName")]'
"$program" prepare --state state.json --json >again.json
check state_old_format 0 '' -- "$program" prepare --state old.json --json
expect state_old_format_same 'cmp -s out.txt again.json'
# Another format, or a version this program does not know, is refused with one line.
edit_state version2.json 's["version"]=2'
check state_unknown_version 2 '^brevant-calc: --state: version 2 of brevant-problem is unknown to this brevant-calc \(it reads version 1\)$' \
    -- "$program" prepare --state version2.json
"$program" mass --json NaCl >mass.json
check state_other_format 2 '^brevant-calc: --state: the format is "brevant-mass", not brevant-problem$' \
    -- "$program" prepare --state mass.json
# A solid's purity in a mass fraction the purity box does not list (ppb).
edit_state ppb.json 's["problem"]["concentrationUnit"][1]=18; s["problem"]["concentrationUnitName"][1]="ppb"'
check state_purity_unit 2 '^brevant-calc: --state: field problem\.concentrationUnit\[1\] is no purity unit' \
    -- "$program" prepare --state ppb.json

# --save-dir: the default name, a number added when it is taken, and never a file replaced, not even through
# a dangling link.
mkdir -p saved
printf 'mine' >saved/NaCl_01-01-2026.txt
ln -s ../elsewhere.txt saved/NaCl_01-01-2026_3.txt
check save_dir_single 0 '' -- "$program" "${salt[@]}" --save-dir saved --json
expect save_dir_own_file_kept '[[ "$(cat saved/NaCl_01-01-2026.txt)" == mine ]]'
expect save_dir_numbered 'grep -q "\"savedAs\": \"saved/NaCl_01-01-2026_2.txt\"" out.txt && grep -q "SODIUM CHLORIDE" saved/NaCl_01-01-2026_2.txt'
"$program" "${salt[@]}" --save expected.txt >/dev/null
expect save_dir_same_bytes 'cmp -s expected.txt saved/NaCl_01-01-2026_2.txt'
printf -- '--formula NaCl --conc "1 mM"\n--formula KCl --conc "2 mM"\n--formula NaCl --conc "3 mM"\n' >list.txt
check save_dir_batch 0 '' -- "$program" prepare --batch list.txt --save-dir saved
expect save_dir_link_kept '[[ -L saved/NaCl_01-01-2026_3.txt && ! -e elsewhere.txt ]]'
expect save_dir_batch_names 'cut -f1,13 out.txt | tr "\t" " " | diff - <(printf "%s\n" "line report" "1 saved/NaCl_01-01-2026_4.txt" "2 saved/KCl_01-01-2026.txt" "3 saved/NaCl_01-01-2026_5.txt") >/dev/null'
expect save_dir_batch_contents 'grep -q "c(KCl) = 2 mmol/L" saved/KCl_01-01-2026.txt && grep -q "c(NaCl) = 3 mmol/L" saved/NaCl_01-01-2026_5.txt'

# A folder whose name is no UTF-8 still gives valid JSON (the name's bad byte replaced), not a crash.
mkdir -p $'latin1-caf\xe9'
check save_dir_not_utf8 0 '' -- "$program" "${salt[@]}" --save-dir $'latin1-caf\xe9' --json
expect save_dir_not_utf8_json 'python3 -c "import json; s=json.load(open(\"out.txt\")); assert s[\"savedAs\"].startswith(\"latin1-caf\")"'

# A list saved by a Windows editor: a byte-order mark and CR LF line ends.
printf '\xef\xbb\xbf--formula NaCl --conc "1 mM"\r\n--formula KCl --conc "2 mM"\r\n' >windows.txt
check batch_windows_file 0 '' -- "$program" prepare --batch windows.txt --format csv
expect batch_windows_rows '[[ $(cut -d, -f1,2,6 out.txt | tr "\n" " ") == "line,formula,concentration 1,NaCl,1 mmol/L 2,KCl,2 mmol/L " ]]'

# A batch line that is no UTF-8 is still an error object of valid JSON.
printf -- '--formula NaCl --conc "1 \xb5M"\n' >latin1.txt
check batch_not_utf8 1 '' -- "$program" prepare --batch latin1.txt --json
expect batch_not_utf8_json 'python3 -c "import json; e=json.load(open(\"out.txt\")); assert e[\"format\"]==\"brevant-error\" and e[\"line\"]==1"'

# A batch's JSON lines are states: run again as a batch, they give the same problems.
check batch_json 0 '' -- "$program" prepare --batch list.txt --json
mv out.txt first.jsonl
check batch_json_again 0 '' -- "$program" prepare --batch first.jsonl --json
expect batch_json_same 'cmp -s first.jsonl out.txt'
# A line whose report cannot be saved is that line's error; the others are still prepared and saved.
printf -- '--formula NaCl --save pipe.txt\n--formula KCl --save kcl.txt\n' >saving.txt
check batch_save_failure 1 '^brevant-calc: line 1: --save: The report could not be saved as "[^"]*pipe.txt": it is not a regular file\.$' \
    -- "$program" prepare --batch saving.txt
expect batch_save_failure_goes_on 'grep -q "c(KCl)" kcl.txt && [[ $(wc -l <out.txt) -eq 2 ]]'

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
