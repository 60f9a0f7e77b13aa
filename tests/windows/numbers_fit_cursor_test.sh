#!/bin/bash
# What a batch file asks of the box's layout with SET: the options numbered,
# the box moved onto the console window, the cursor left below the box.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

menu='pickmenu 12 40 1 14 "Pick one" Alpha Beta Gamma'

# Numbered, the box two cells wider and each option after its digit, which
# chooses it at once; a digit beyond the options does nothing.
run_case "numbered, 2" "Pick one" "set \"PICKMENU_NUMBERS=1\" & $menu" 2
check_exit_code 2
check "row 12" "$(cells text 12 33 14)" "║   1 Alpha  ║"
check "row 14" "$(cells text 14 33 14)" "║   3 Gamma  ║"
check "bar on option 1" "$(attributes 12 34 12)" "$(repeated E1 12)"
run_case "numbered, 0 and 4 do nothing" "Pick one" "set \"PICKMENU_NUMBERS=1\" & $menu" 0 4 Down Enter
check_exit_code 2

# Called at row 22, column 77, the box and its shadow end on the window's
# last row and column.
run_case "fitted" "Pick one" "set \"PICKMENU_FIT=1\" & pickmenu 22 77 1 14 \"Pick one\" Alpha Beta Gamma" F3
check_exit_code 3
check "top border" "$(cells text 17 67 12)" "╔══════════╗"
check "Gamma" "$(cells text 22 67 13)" "║   Gamma  ║▒"
check "bottom border" "$(cells text 23 67 13)" "╚══════════╝▒"
check "shadow" "$(cells text 24 68 12)" "▒▒▒▒▒▒▒▒▒▒▒▒"
run_case "not fitted" "Pick one" "pickmenu 22 77 1 14 \"Pick one\" Alpha Beta Gamma" F3
check "top border where called" "$(cells text 19 71 9)" "╔════════"

# Below the shadow (row 16) at every way out.
for way in "Enter#Down Enter#2#300" "Escape#Escape#255#300" "F-key#F3#3#300" "time-out##0#1"; do
    IFS='#' read -r name keys code seconds <<<"$way"
    # shellcheck disable=SC2086 # the keys are words
    run_case "cursor below, $name" "Pick one" \
        "set \"PICKMENU_CURSOR=below\" & set \"PICKMENU_TIMEOUT=$seconds\" & $menu" $keys
    check_exit_code "$code"
    check "cursor" "$(buffer_cursor)" "0 17"
done

# Where the box reaches the last row, the cursor ends on a fresh line
# below it, the window moved up a row.
run_case "cursor below, box at the bottom" "Pick one" \
    "set \"PICKMENU_CURSOR=below\" & pickmenu 22 40 1 14 \"Pick one\" Alpha Beta Gamma" Enter
check_exit_code 1
check "tmux cursor" "$(cat "$case_dir/cursor")" "0 24"
check "Gamma a row up" "$(cells screen 23 34 12)" "║   Gamma  ║"

report
