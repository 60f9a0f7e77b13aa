# The colours of the terminal that wine's console draws on, as tmux shows
# them in a case's coloured captures. Sourced after harness.sh.

# The PC's colour number as the terminal's: blue and red trade bits.
terminal_colour() {
    local c=$1
    echo $(((c & 1) << 2 | (c & 2) | (c & 4) >> 2 | (c & 8)))
}

# Foreground/background of each cell of one row of a coloured capture
# (colours or colours.first), as "fg,bg" words, d for the terminal's default.
terminal_colours() {
    local file=$1 row=$2 line i=0 fg=d bg=d rest code out=()
    line=$(sed -n "$((row + 1))p" "$case_dir/$file")
    while [ $i -lt ${#line} ]; do
        if [ "${line:i:1}" = $'\e' ]; then
            rest=${line:i}
            rest=${rest%%m*}
            i=$((i + ${#rest} + 1))
            IFS=';' read -r -a codes <<<"${rest#$'\e['}"
            [ ${#codes[@]} -eq 0 ] && codes=(0)
            local k=0
            while [ $k -lt ${#codes[@]} ]; do
                code=${codes[k]:-0}
                case $code in
                    0) fg=d bg=d ;;
                    3[0-7]) fg=$((code - 30)) ;;
                    9[0-7]) fg=$((code - 90 + 8)) ;;
                    39) fg=d ;;
                    4[0-7]) bg=$((code - 40)) ;;
                    10[0-7]) bg=$((code - 100 + 8)) ;;
                    49) bg=d ;;
                    38) fg=${codes[k + 2]}; k=$((k + 2)) ;;
                    48) bg=${codes[k + 2]}; k=$((k + 2)) ;;
                esac
                k=$((k + 1))
            done
        else
            out+=("$fg,$bg")
            i=$((i + 1))
        fi
    done
    echo "${out[@]}"
}

# What terminal_colours shows for LENGTH cells of one PC attribute (hex).
expected_terminal_colours() {
    local attribute=$((16#$1)) count=$2 out=() n
    local cell="$(terminal_colour $((attribute & 15))),$(terminal_colour $((attribute >> 4)))"
    for n in $(seq 1 "$count"); do out+=("$cell"); done
    echo "${out[@]}"
}

# Colours of LENGTH cells from ROW, COL as tmux shows them.
shown_colours() {
    local file=$1 row=$2 col=$3 length=$4 all
    read -r -a all <<<"$(terminal_colours "$file" "$row")"
    echo "${all[@]:col:length}"
}
