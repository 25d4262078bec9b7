# bash completion for brevant-calc: commands, options, values with their units, compound names.

# The unit spellings brevant-calc accepts for one kind of value, UTF-8 and ASCII.
_brevant_calc_units()
{
    case $1 in
    volume) printf '%s\n' µL uL mL L mm3 cm3 dm3 'fl oz' gal ft3 in3 ;;
    mass) printf '%s\n' µg ug mg g kg oz lb ;;
    concentration) printf '%s\n' fraction % promil ppm mmol/L mol/L M mol/kg g/L g/mL mg/L oz/gal lb/gal \
        oz/in3 lb/ft3 lb/in3 ;;
    purity) printf '%s\n' fraction % promil ppm ;;
    density) printf '%s\n' g/mL g/L kg/L oz/gal lb/gal oz/in3 lb/ft3 lb/in3 ;;
    temperature) printf '%s\n' °C C degC K °F F degF ;;
    esac
}

# Backslashes before the characters the shell would split or interpret, for a word typed without quotes.
_brevant_calc_escape()
{
    local text=$1 out= c i
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
        [[:space:]\(\)\'\"\&\;\|\<\>\!\$\`\\\*\?\[\]\{\}\~\#]) out+="\\$c" ;;
        *) out+=$c ;;
        esac
    done
    printf '%s' "$out"
}

# COMPREPLY from the candidates on standard input that start with the word being completed. $1 is that word
# without its quotes and escapes; the candidates are escaped unless the word was opened with a quote.
_brevant_calc_reply()
{
    local word=$1 raw=${COMP_WORDS[COMP_CWORD]} candidate
    COMPREPLY=()
    while IFS= read -r candidate; do
        [[ $candidate == "$word"* ]] || continue
        if [[ $raw == [\"\']* ]]; then
            COMPREPLY+=("$candidate")
        else
            COMPREPLY+=("$(_brevant_calc_escape "$candidate")")
        fi
    done
}

_brevant_calc()
{
    # bash hands over the word with an opening quote taken off but with its backslashes: take them off too.
    local word=$2 previous=$3
    [[ ${COMP_WORDS[COMP_CWORD]} == [\"\']* ]] || word=$(printf '%s' "$word" | sed 's/\\\(.\)/\1/g')
    local program=${COMP_WORDS[0]/#\~/$HOME}
    local commands='compounds eval label mass prepare'
    local command= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        compounds | eval | label | mass | prepare)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $word == -* ]]; then
            _brevant_calc_reply "$word" < <(printf '%s\n' --help --version)
        else
            _brevant_calc_reply "$word" < <(printf '%s\n' $commands)
        fi
        return
    fi

    if [[ $command == label ]]; then
        # The label's sizes and sheets, as the program names them in its --help.
        case $previous in
        --format | --sheet)
            local kind=Size
            [[ $previous == --sheet ]] && kind=sheet
            _brevant_calc_reply "$word" < <("$program" label --help 2>/dev/null |
                sed -n "s/.*--${previous#--} [A-Z]* .*${kind}[^:]*: //p" | tr -d ' ' | tr ',' '\n')
            return
            ;;
        --svg)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$word"))
            return
            ;;
        --first | --copies | --preparer | --use-within | --note) COMPREPLY=(); return ;;
        esac
    fi

    if [[ $command == prepare || $command == label ]]; then
        local kind=
        case $previous in
        --source) _brevant_calc_reply "$word" < <(printf '%s\n' solid solution); return ;;
        --diluent) _brevant_calc_reply "$word" < <(printf '%s\n' water solution); return ;;
        --compound)
            # The names come from the program itself, so that they always match its table.
            _brevant_calc_reply "$word" < <("$program" compounds --json 2>/dev/null |
                sed -n 's/.*"name":"\([^"]*\)".*/\1/p')
            return
            ;;
        --state | --save)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$word"))
            return
            ;;
        --formula | --mw | --name | --hydrate) COMPREPLY=(); return ;;
        --mass-unit) _brevant_calc_reply "$word" < <(_brevant_calc_units mass); return ;;
        --result-volume-unit) _brevant_calc_reply "$word" < <(_brevant_calc_units volume); return ;;
        --volume) kind=volume ;;
        --conc | --c1 | --c2) kind=concentration ;;
        --purity) kind=purity ;;
        --density0 | --density1 | --density2) kind=density ;;
        --temperature) kind=temperature ;;
        esac
        if [[ -n $kind ]]; then
            # A value is a number and its unit: once the number is typed, offer it with each unit.
            local number=${word%%[!0-9.,eE+-]*}
            number=${number%%[eE]}
            [[ $number == *[0-9]* ]] || { COMPREPLY=(); return; }
            local rest=${word#"$number"} separator=' '
            [[ -n $rest && $rest != ' '* ]] && separator=
            _brevant_calc_reply "$word" < <(_brevant_calc_units "$kind" | sed "s|^|$number$separator|")
            return
        fi
    fi

    if [[ $word == -* ]]; then
        local options='--help --json'
        [[ $command == prepare ]] && options+=' --formula --compound --mw --name --source --diluent --volume --conc
            --purity --c1 --c2 --density0 --density1 --density2 --temperature --hydrate --mass-unit
            --result-volume-unit --state --save'
        [[ $command == label ]] && options+=' --formula --compound --mw --name --source --diluent --volume --conc
            --purity --c1 --c2 --density0 --density1 --density2 --temperature --hydrate --mass-unit
            --result-volume-unit --state --save --format --sheet --first --copies --preparer --use-within --note
            --svg'
        _brevant_calc_reply "$word" < <(printf '%s\n' $options)
    fi
} && complete -F _brevant_calc brevant-calc
