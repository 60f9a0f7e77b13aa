#!/bin/bash
# What reaches the program from a batch file's command line, and the usage
# text that a wrong call writes.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

usage_file=$(cd "$(dirname "$0")/../data" && pwd)/usage.txt

check_usage_file() {
    # Windows ends each line with CR LF.
    check "usage text" "$(od -An -c "$case_dir/usage")" "$(sed 's/$/\r/' "$usage_file" | od -An -c)"
    check "usage length" "$(stat -c %s "$case_dir/usage")" 117
}

nothing_drawn() {
    check "screen under the box" "$(cells text 12 0 79)" "$(printf '%0.sm' $(seq 1 79))"
}

run_case "no arguments" "" 'pickmenu > "%~dp0usage"'
check_exit_code 254
check_usage_file
nothing_drawn

run_case "one option" "" 'pickmenu 12 40 1 14 Title One > "%~dp0usage"'
check_exit_code 254
check_usage_file
nothing_drawn

run_case "eleven options" "" 'pickmenu 12 40 1 14 Title 1 2 3 4 5 6 7 8 9 10 11 > "%~dp0usage"'
check_exit_code 254
check_usage_file

# Straight to the console: the tabs show as blanks up to the next tab stop.
run_case "usage on the console" "" 'pickmenu'
check_exit_code 254
check "usage on screen" "$(grep -c '^Usage: *$' "$case_dir/text")" 1
check "usage's second line" "$(grep -c '^        PICKMENU <Row> <Col> <Foreground color> <Background color> <Title>' "$case_dir/text")" 1

# Quotes join and keep blanks; an escaped quote is a character; "" is empty.
run_case "quotes" "Pick one" 'pickmenu 12 40 1 14 "Pick one" "Al"pha B\"eta ""' Enter
check_exit_code 1
check "title" "$(cells text 10 35 10)" " Pick one "
check "joined option" "$(cells text 12 37 7)" " Alpha "
check "escaped quote" "$(cells text 13 37 7)" " B\"eta "
check "empty option" "$(cells text 14 35 10)" "          "
# Lenient numbers: 12abc is 12, -216 is 40 modulo 256, 17 is 1 modulo 16.
run_case "numbers" "Pick one" 'pickmenu 12abc -216 17 -2 "Pick one" Alpha Beta' Escape
check_exit_code 255
check "title at 12, 40" "$(cells text 10 36 8)" "Pick one"
check "attribute 1E" "$(attributes 10 36 1)" "1E"

# The README's example script, with its ladder of IF ERRORLEVEL tests.
example=$(windows_path "$(cd "$(dirname "$0")/../../examples" && pwd)/menu.cmd")
for entry in 'F2|Sums chosen.' 'Down Down Enter|Games chosen.' 'Escape|Cancelled.'; do
    IFS='|' read -r keys answer <<<"$entry"
    read -r -a key_list <<<"$keys"
    run_case "example script, $keys" "Main menu" "call \"$example\"" "${key_list[@]}"
    check "its answer" "$(cells text 0 0 ${#answer})" "$answer"
done

report
