# bash completion for brevant-calc: commands, options, values with their units, compound names.

# The unit spellings that PROGRAM accepts for one KIND of value (volume, mass, density, temperature,
# concentration, purity): each unit's name, then its other spellings, taken from the program itself so that
# they always match its tables. A spelling that differs from one already offered only by letter case (ml
# beside mL) is left out: it would only lengthen the list.
_brevant_calc_units()
{
    local program=$1 kind=$2 line name spellings seen=$'\n' word
    while IFS= read -r line; do
        if [[ $kind == purity ]]; then
            [[ $line == *'"purity":true'* ]] || continue
        else
            [[ $line == *"\"kind\":\"$kind\""* ]] || continue
        fi
        [[ $line =~ \"name\":\"([^\"]*)\" ]] && name=${BASH_REMATCH[1]}
        [[ $line =~ \"spellings\":\[([^]]*)\] ]] && spellings=${BASH_REMATCH[1]}
        spellings=${spellings//\",\"/$'\n'}
        spellings=${spellings//\"/}
        while IFS= read -r word; do
            [[ -n $word && $seen != *$'\n'"${word,,}"$'\n'* ]] || continue
            seen+="${word,,}"$'\n'
            printf '%s\n' "$word"
        done <<<"$name"$'\n'"$spellings"
    done < <("$program" units --json 2>/dev/null)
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
    local commands='compounds eval label mass prepare units'
    local command= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        compounds | eval | label | mass | prepare | units)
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
        --state | --save | --batch)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$word"))
            return
            ;;
        --save-dir)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$word"))
            return
            ;;
        --format) _brevant_calc_reply "$word" < <(printf '%s\n' tsv csv); return ;;
        --formula | --mw | --name | --hydrate) COMPREPLY=(); return ;;
        --mass-unit) _brevant_calc_reply "$word" < <(_brevant_calc_units "$program" mass); return ;;
        --result-volume-unit) _brevant_calc_reply "$word" < <(_brevant_calc_units "$program" volume); return ;;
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
            _brevant_calc_reply "$word" < <(_brevant_calc_units "$program" "$kind" | sed "s|^|$number$separator|")
            return
        fi
    fi

    if [[ $word == -* ]]; then
        local options='--help'
        [[ $command != label ]] && options+=' --json'
        [[ $command == prepare ]] && options+=' --formula --compound --mw --name --source --diluent --volume --conc
            --purity --c1 --c2 --density0 --density1 --density2 --temperature --hydrate --mass-unit
            --result-volume-unit --state --save --format --batch --save-dir'
        [[ $command == label ]] && options+=' --formula --compound --mw --name --source --diluent --volume --conc
            --purity --c1 --c2 --density0 --density1 --density2 --temperature --hydrate --mass-unit
            --result-volume-unit --state --save --format --sheet --first --copies --preparer --use-within --note
            --svg'
        _brevant_calc_reply "$word" < <(printf '%s\n' $options)
    fi
} && complete -F _brevant_calc brevant-calc
