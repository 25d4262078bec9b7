#!/usr/bin/env bash
# Completion of brevant-calc, called the way bash calls it: COMP_WORDS and COMP_CWORD set, and the function
# given the program, the word being completed (bash takes an opening quote off, but leaves backslashes in),
# and the word before it.
#   completion_test.sh COMPLETION-FILE PROGRAM
set -u
completion=$1
program=$2
# shellcheck source=/dev/null
source "$completion"

failures=0

# expect NAME EXPECTED WORD...: completing the last WORD (as typed: quotes and backslashes included) gives
# exactly the candidates EXPECTED, separated by '|', in the order offered.
expect()
{
    local name=$1 expected=$2
    shift 2
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    local raw=${COMP_WORDS[COMP_CWORD]} word=${COMP_WORDS[COMP_CWORD]}
    [[ $raw == [\"\']* ]] && word=${raw:1}
    COMPREPLY=()
    _brevant_calc "$program" "$word" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(IFS='|'; printf '%s' "${COMPREPLY[*]}")
    if [[ $got != "$expected" ]]; then
        printf 'FAIL %s: completing [%s] gave [%s], expected [%s]\n' "$name" "$raw" "$got" "$expected"
        failures=$((failures + 1))
    fi
}

expect "every command"              'compounds|eval|label|mass|prepare|units' ''
expect "command by its start"       'prepare'                    pr
expect "unknown command start"      ''                           x
expect "top-level options"          '--help|--version'           --
expect "command options"            '--help|--json'              eval --
expect "prepare option"             '--result-volume-unit'       prepare --res
expect "several prepare options"    '--density0|--density1|--density2' prepare --formula NaCl --dens
expect "source values"              'solid|solution'             prepare --source s
expect "diluent values"             'water'                      prepare --diluent w
expect "mass units, ASCII"          'ug'                         prepare --mass-unit u
expect "mass units, UTF-8"          'µg'                         prepare --mass-unit µ
expect "result volume units"        'mL|mm3'                     prepare --result-volume-unit m
expect "volume with a blank"        '250\ mL|250\ mm3'           prepare --volume '250\ m'
expect "volume without a blank"     '250mL|250mm3'               prepare --volume 250m
expect "unit with a blank, quoted"  '2 fl oz'                    prepare --volume '"2 fl'
expect "unit with a blank, escaped" '2\ fl\ oz'                  prepare --volume '2\ fl'
expect "decimal comma"              '0,5\ mol/L|0,5\ mol/dm3|0,5\ mol/kg' prepare --conc '0,5\ mol'
expect "exponent"                   '1e-3\ M'                    prepare --c2 '1e-3\ M'
expect "purity units only"          '98\ promil|98\ ppm'         prepare --purity '98\ p'
expect "temperatures"               '25\ degC|25\ degF'          prepare --temperature '25\ deg'
expect "density units"              '1.19\ kg/L|1.19\ kg/dm3'    prepare --density0 '1.19\ k'
# The everyday spellings beside the unit boxes' own, from the program's table; a mere case variant (umol/l
# beside umol/L) is not offered.
expect "micromolar"                 '100\ uM|100\ umol/L|100\ ug/mL' prepare --conc '100\ u'
expect "micro sign"                 '100 µmol/L|100 µM|100 µmol/dm3|100 µg/mL' prepare --conc '"100 µ'
expect "decilitre"                  '1\ g/dm3|1\ g/dL'           prepare --c1 '1\ g/d'
expect "per cent w/w and w/v"       '0.9\ %\ w/w|0.9\ %\ w/v'    prepare --conc '0.9\ %\ w'
expect "no ppb for the purity"      '98\ ppm'                    prepare --purity '98\ pp'
expect "ppb for a concentration"    '98\ ppm|98\ ppb'            prepare --conc '98\ pp'
expect "units command options"      '--help|--json'               units --
expect "table formats"              'tsv|csv'                     prepare --format ''
expect "batch options"              '--batch'                     prepare --bat
expect "save options"               '--save|--save-dir'           prepare --save
expect "no number, no unit"         ''                           prepare --volume m
expect "free text gets nothing"     ''                           prepare --formula Na
expect "compound names, escaped"    'Sodium\ chlorate|Sodium\ chloride' prepare --compound 'Sodium\ chlo'
expect "compound names, quoted"     'Copper(II) chloride|Copper(II) nitrate|Copper(II) sulfate' \
                                    prepare --compound '"Copper(II'
expect "brackets escaped"           'Copper\(I\)\ chloride'      prepare --compound 'Copper\(I\)'
expect "label option"               '--source|--state|--save|--sheet|--svg' label --s
expect "label sizes"                '63.5x38.1'                  label --format 6
expect "label sheets"               'a4-3x8-70x37|a4-3x7-63.5x38.1' label --sheet a4
expect "label takes prepare values" 'solid|solution'             label --source s

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"
