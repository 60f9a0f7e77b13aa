#!/bin/bash
# Waiting: the loop sleeps between keys, and the menu gives up after 300
# seconds of calendar time however many keys were pressed.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

# CPU time, in clock ticks, of the program's process in this prefix; none
# once it has ended.
program_ticks() {
    local process
    for process in /proc/[0-9]*; do
        { tr '\0' '\n' <"$process/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" ||
            continue
        case $({ tr '\0' ' ' <"$process/cmdline"; } 2>/dev/null) in
            pickmenu\ *) awk '{ print $14 + $15 }' "$process/stat"; return ;;
        esac
    done
    echo none
}

run_idle_case() {
    start_case "idle" "Pick one" "$menu"
    local before after
    before=$(program_ticks)
    sleep 4
    after=$(program_ticks)
    send_keys Escape
    finish_case
    check_exit_code 255
    if [ "$before" = none ] || [ "$after" = none ]; then
        check "program found" "$before $after" "two readings"
    else
        # Polling without a wait would take most of the 4 seconds.
        check "ticks used in 4 idle seconds under 100" "$(((after - before) < 100))" 1
    fi
}
run_idle_case

# Ctrl-C is the console's: it ends the program (under wine, the batch file
# with it), and the box stays.
start_case "Ctrl-C" "Pick one" "$menu"
send_keys C-c
for tries in $(seq 1 100); do
    [ "$(program_ticks)" = none ] && break
    sleep 0.1
done
check "program ended" "$(program_ticks)" none
finish_case 1
# Wine's ending scrolls the terminal by a row.
check "box after Ctrl-C" "$(grep -c '║ Pick one ║▒' "$case_dir/screen")" 1

# The clocks of wine and its programs run 20 times fast: 300 seconds take 15.
faked_clock 20
start_case "time-out" "Pick one" "$menu"
shown=$(date +%s)
send_keys Down Down Up
finish_case 120
check_exit_code 0
check "gave up after 200 seconds of its clock or later" "$((($(date +%s) - shown) * 20 >= 200))" 1
check "bar where the keys left it" "$(attributes 13 35 10)" "$(repeated E1 10)"
check "cursor" "$(buffer_cursor)" "0 0"

report
