#!/bin/bash
# PICKMENU_MOUSE: console mouse events, put into the console's input ahead
# of the program as WriteConsoleInput writes them. A left press on an
# option's row chooses it, the wheel moves the bar, and the input mode
# comes back as it was.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

# Mouse events as push_keys takes them: M, column, row, buttons, flags (hex).
# The box takes rows 9 to 15 and columns 34 to 45, the options rows 12 to 14
# between the borders.
press() { printf 'M,%x,%x,1,0 M,%x,%x,0,0' "$2" "$1" "$2" "$1"; }
wheel_down=M,0,0,FF880000,4
wheel_up=M,0,0,00780000,4
right_press=M,28,D,2,0
enter=D,1C,D,1

# name # PICKMENU_MOUSE # events # exit code # option under the bar at the end
cases=(
    "press on option 2#1#$(press 13 35)#2#1"
    "press on option 3 at its right end#1#$(press 14 44)#3#1"
    "press on option 1 with the bar moved#1#$wheel_down $(press 12 40)#1#2"
    "press on the border#1#$(press 12 34) $(press 13 45) $enter#1#1"
    "press on the title and outside#1#$(press 10 40) $(press 16 40) $(press 0 0) $enter#1#1"
    "right button#1#$right_press $enter#1#1"
    "wheel down#1#$wheel_down $enter#2#2"
    "wheel up wraps#1#$wheel_up $enter#3#3"
    "not wanted: a press does nothing#0#$(press 13 35) $wheel_down $enter#1#1"
)
for entry in "${cases[@]}"; do
    IFS='#' read -r name wanted events code bar <<<"$entry"
    run_case "$name" "" "set \"PICKMENU_MOUSE=$wanted\" & push_keys $events & $menu"
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar)" "$bar"
    check_input_mode_given_back
done

report
