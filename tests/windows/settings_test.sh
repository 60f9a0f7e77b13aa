#!/bin/bash
# What a batch file sets with SET: the option the bar starts on and the
# time-out's length, as CHOICE /T /D is written for this menu.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

# name # SET commands before the menu # keys # exit code # option under the bar
# (cmd keeps the blank before & in an unquoted SET, as an editor hides one
# at a line's end: the blanks and tabs around a value are no part of it)
cases=(
    'default 2#set "PICKMENU_DEFAULT=2"#Enter#2#2'
    'default 3, Down wraps#set "PICKMENU_DEFAULT=3"#Down Enter#1#1'
    'default 3, F1 chooses#set "PICKMENU_DEFAULT=3"#F1#1#3'
    'default beyond the count#set "PICKMENU_DEFAULT=4"#Enter#1#1'
    'default with a blank after it#set PICKMENU_DEFAULT=2 #Enter#2#2'
    'default with blanks around it#set PICKMENU_DEFAULT=  3 #Enter#3#3'
    'time-out 0, keys still choose#set "PICKMENU_TIMEOUT=0"#Down Enter#2#2'
)
for entry in "${cases[@]}"; do
    IFS='#' read -r name sets keys code bar <<<"$entry"
    # shellcheck disable=SC2086 # the keys are words
    run_case "$name" "Pick one" "$sets & $menu" $keys
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar)" "$bar"
done

# Two seconds on wine's real clock: over in more than one, well before 300.
start_case "time-out of 2 on the default" "" \
    "set \"PICKMENU_TIMEOUT=2\" & set \"PICKMENU_DEFAULT=2\" & $menu"
started=$(date +%s%N)
finish_case 60
check_exit_code 0
check "ended after more than a second" "$((($(date +%s%N) - started) > 1000000000))" 1
check "bar on the default" "$(options_under_bar)" 2
check "cursor" "$(buffer_cursor)" "0 0"

# No time-out at all: on a clock 100 times fast, 500 of its seconds pass
# without an end.
faked_clock 100
start_case "time-out 0 never ends" "Pick one" "set \"PICKMENU_TIMEOUT=0\" & $menu"
sleep 5
check "still waiting after 500 of its seconds" "$([ -e "$case_dir/code" ] && echo ended || echo waiting)" waiting
send_keys Down Enter
finish_case 60
check_exit_code 2


# PICKMENU_FRAME=ascii draws the frame, shadow and separator in ASCII; the
# texts and the bar stay as they are. "unicode" and any other value: as ever.
for entry in 'ascii|+----------+|############' 'unicode|╔══════════╗|▒▒▒▒▒▒▒▒▒▒▒▒' \
    'other|╔══════════╗|▒▒▒▒▒▒▒▒▒▒▒▒'; do
    IFS='|' read -r frame top shadow <<<"$entry"
    run_case "PICKMENU_FRAME=$frame" "Pick one" "set \"PICKMENU_FRAME=$frame\" & $menu" Down Enter
    check_exit_code 2
    check "top border" "$(cells text 9 34 12)" "$top"
    check "shadow row" "$(cells text 16 35 12)" "$shadow"
    check "title" "$(cells text 10 36 8)" "Pick one"
done

report
