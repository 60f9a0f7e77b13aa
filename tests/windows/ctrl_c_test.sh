#!/bin/bash
# Ctrl-C while the menu waits: the console's own handling ends the program,
# and the console holder gives everything back first. The program runs
# under the pseudo console host's launcher, which outlives the Ctrl-C and
# notes the console's modes and cursor before the program and after it.
source "$(dirname "$0")/harness.sh" "$1"

# ctrl_c_case NAME WAIT_FOR COMMAND KEYS...: the keys, then Ctrl-C; the two
# lines noted in $case_dir/modes. A case whose launcher noted nothing after
# the program is run once more, as run_case does: under load wine can miss
# a key.
ctrl_c_case() {
    local name=$1 wait_for=$2 command=$3 attempt tries
    shift 3
    for attempt in 1 2; do
        # A wine server of its own: after a Ctrl-C, keys typed for the next
        # program under the same server did not reach it.
        wineserver -k
        wineserver -w
        export PSEUDO_CONSOLE_COMMAND=$command
        export PSEUDO_CONSOLE_MODES="$(windows_path "$work")\\modes$((case_count + 1))"
        start_case "$name" "$wait_for" 'pseudo_console_host -'
        send_keys "$@" C-c
        for tries in $(seq 1 100); do
            [ "$(wc -l <"$work/modes$case_count" 2>/dev/null)" = 2 ] && break
            sleep 0.1
        done
        finish_case 1
        cp "$work/modes$case_count" "$case_dir/modes" 2>/dev/null
        [ "$(wc -l <"$case_dir/modes" 2>/dev/null)" = 2 ] && return 0
        echo "note: $name: nothing noted after the program in attempt $attempt"
    done
}

# Field N (1 input mode, 2 output mode, 3 code page, 4 and 5 the cursor's
# column and row) of the line noted before (1) or after (2).
noted() { sed -n "$1p" "$case_dir/modes" | cut -d' ' -f"$2" | tr -d '\r'; }

# The cursor leaves the choice for where the menu parked it, top left.
ctrl_c_case "Ctrl-C in the box" "Pick one" 'pickmenu 12 40 1 14 "Pick one" Alpha Beta Gamma' Down
check "noted after the program" "$(wc -l <"$case_dir/modes")" 2
check "input mode given back" "$(noted 2 1)" "$(noted 1 1)"
check "cursor parked" "$(noted 2 4) $(noted 2 5)" "0 0"
check "bar on Beta" "$(grep -c '║   Beta   ║▒' "$case_dir/screen")" 1

# The open line of the answer is ended: the cursor at the start of a line.
export ACCESSIBLE=1
ctrl_c_case "Ctrl-C in the line mode" "Escape cancels" \
    'pickmenu 12 40 1 14 "Pick one" Alpha Beta Gamma' 2
unset ACCESSIBLE
check "noted after the program" "$(wc -l <"$case_dir/modes")" 2
check "input mode given back" "$(noted 2 1)" "$(noted 1 1)"
check "cursor at the start of a line" "$(noted 2 4)" 0

report
