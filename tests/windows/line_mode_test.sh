#!/bin/bash
# The line mode on the console: ACCESSIBLE set, the menu as numbered lines
# where the cursor is and a typed answer, from the console's keys and from a
# redirected standard input; the same exit codes as on the other platforms.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

help='Enter alone takes 1, Alpha. Type q to cancel. Time limit: 5 minutes.'
lines=('Pick one' '1. Alpha' '2. Beta' '3. Gamma' "$help")
prompt='Choose 1 to 3:'
ten_menu='pickmenu 12 40 1 14 Ten 1 2 3 4 5 6 7 8 9 10'
ten_lines=(Ten '1. 1' '2. 2' '3. 3' '4. 4' '5. 5' '6. 6' '7. 7' '8. 8' '9. 9' '10. 10'
    'Enter alone takes 1, 1. Type q to cancel. Time limit: 5 minutes.')

# The line after a wrong ANSWER, with what was typed after it.
again() { printf '%s is not 1 to 3. %s %s' "$1" "$prompt" "$2"; }

# The console's rows from the title's on (TITLE, "Pick one" where not
# given), blanks at their ends left out.
rows_from_title() {
    sed 's/ *$//' "$case_dir/text" | sed -n "/^${1:-Pick one}\$/,\$p" | sed '/^$/d'
}

expected_rows() {
    printf '%s\n' "${lines[@]}" "$@"
}

# The input mode back as it was, and the cursor at the start of a line.
check_given_back() {
    check_input_mode_given_back
    check "cursor column" "$(buffer_cursor | cut -d' ' -f1)" 0
}

# name | keys | exit code | the rows after the options. Ctrl-Z is left to
# the core's tests: the terminal under wine's console takes it to stop wine.
cases=(
    "a number|2 Enter|2|$prompt 2"
    "empty Enter takes option 1|Enter|1|$prompt"
    "an invalid answer, then a valid one|7 Enter 3 Enter|3|$prompt 7#$(again 7 3)"
    "a letter is wrong|x Enter 2 Enter|2|$prompt x#$(again x 2)"
    "Up before Enter is wrong|Up Enter 2 Enter|2|$prompt ?#$(again '?' 2)"
    "q cancels|q Enter|255|$prompt q"
    "Backspace corrects|3 BSpace 2 Enter|2|$prompt 2"
    "Escape|Escape|255|$prompt"
    "F3|F3|3|$prompt"
    "Ctrl-D ends the input|C-d|0|$prompt"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name keys code after <<<"$entry"
    read -r -a key_list <<<"$keys"
    run_case "$name" "$prompt" "set \"ACCESSIBLE=1\" & $menu" "${key_list[@]}"
    check_exit_code "$code"
    IFS='#' read -r -a after_rows <<<"$after"
    check "rows" "$(rows_from_title)" "$(expected_rows "${after_rows[@]}")"
    check_given_back
done

run_case "two digits of ten" "Choose 1 to 10:" "set \"ACCESSIBLE=1\" & $ten_menu" 1 0 Enter
check_exit_code 10
check "rows" "$(rows_from_title Ten)" "$(printf '%s\n' "${ten_lines[@]}" "Choose 1 to 10: 10")"
check_given_back

# ACCESSIBLE's values that ask for nothing: the box.
for value in 0 false FALSE no Off ''; do
    run_case "ACCESSIBLE=$value draws the box" "Pick one" \
        "set \"ACCESSIBLE=$value\" & $menu" Down Enter
    check_exit_code 2
    check "top border" "$(cells text 9 34 12)" "╔══════════╗"
done

# Standard input redirected: the answers come line by line from it, the
# lines still go to the console, and standard output stays empty.
inputs=$work/inputs
mkdir -p "$inputs"
printf '2\r\n' >"$inputs/two.txt"
printf 'x\r\n3\r\n' >"$inputs/wrong_then_three.txt"
printf '\r\n' >"$inputs/enter.txt"
printf '\x1b' >"$inputs/escape.txt"
: >"$inputs/empty.txt"
dir=$(windows_path "$inputs")

# name # command # exit code # the rows after the options
redirections=(
    "a file's number#$menu < \"$dir\\two.txt\"#2#$prompt 2"
    "CR LF is one line end#$menu < \"$dir\\wrong_then_three.txt\"#3#$prompt x#$(again x 3)"
    "a file's empty line#$menu < \"$dir\\enter.txt\"#1#$prompt"
    "a file's Escape#$menu < \"$dir\\escape.txt\"#255#$prompt"
    "an empty file#$menu < \"$dir\\empty.txt\"#0#$prompt"
    "a pipe#echo 2| $menu#2#$prompt 2"
    "standard output redirected#$menu < \"$dir\\two.txt\" > \"$dir\\out.txt\"#2#$prompt 2"
)

for entry in "${redirections[@]}"; do
    IFS='#' read -r name command code after <<<"$entry"
    after=${entry#*#*#*#}
    run_case "$name" "" "set \"ACCESSIBLE=1\" & $command"
    check_exit_code "$code"
    IFS='#' read -r -a after_rows <<<"$after"
    check "rows" "$(rows_from_title)" "$(expected_rows "${after_rows[@]}")"
done
check "standard output" "$(cat "$inputs/out.txt" 2>/dev/null | wc -c)" 0

# The words in the language of the user's Windows, which wine takes from
# the locale it runs in.
wine_command="env LC_ALL=de_DE.UTF-8 wine"
run_case "German words" "1 bis 3" "set \"ACCESSIBLE=1\" & $menu" 7 Enter 2 Enter
wine_command=wine
check_exit_code 2
check "rows" "$(rows_from_title)" "$(printf '%s\n' "${lines[@]:0:4}" \
    'Enter allein wählt 1, Alpha. Tippen Sie q zum Abbrechen. Zeitlimit: 5 Minuten.' \
    'Wählen Sie 1 bis 3: 7' '7 liegt nicht zwischen 1 und 3. Wählen Sie 1 bis 3: 2')"

# The system's screen-reader flag, as NVDA and JAWS set it: the lines where
# ACCESSIBLE says nothing, the box where it says no.
run_case "screen reader flag on" "$prompt" \
    "screen_reader_flag on & set \"ACCESSIBLE=\" & $menu" 2 Enter
wine "$win_dir/screen_reader_flag.exe" off
check_exit_code 2
check "rows" "$(rows_from_title)" "$(expected_rows "$prompt 2")"

run_case "screen reader flag on, ACCESSIBLE=0" "Pick one" \
    "screen_reader_flag on & set \"ACCESSIBLE=0\" & $menu" Down Enter
wine "$win_dir/screen_reader_flag.exe" off
check_exit_code 2
check "top border" "$(cells text 9 34 12)" "╔══════════╗"

report
