#!/bin/bash
# The key tables end to end: keys from the terminal through wine's console,
# the exit code as the batch file sees it, and where the bar ended.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

declare -A options=(
    [2]='Alpha Beta'
    [3]='Alpha Beta Gamma'
    [4]='Alpha Beta Gamma Delta'
    [10]='One Two Three Four Five Six Seven Eight Nine Ten'
)

# tmux's name for a key of tests/data/key_cases.txt.
tmux_key() {
    case $1 in
        PgUp) echo PPage ;;
        PgDn) echo NPage ;;
        Insert) echo IC ;;
        Delete) echo DC ;;
        Backspace) echo BSpace ;;
        Shift-*) echo "S-$(tmux_key "${1#Shift-}")" ;;
        Ctrl-*) echo "C-$(tmux_key "${1#Ctrl-}")" ;;
        Alt-*) echo "M-$(tmux_key "${1#Alt-}")" ;;
        *) echo "$1" ;;
    esac
}

# The one table of what the keys do; the file on descriptor 3, so that
# nothing the cases run reads it.
while IFS='|' read -r -u 3 count keys code bar; do
    case $count in '#'* | '') continue ;; esac
    read -r count <<<"$count"
    read -r code <<<"$code"
    read -r bar <<<"$bar"
    key_list=()
    for key in $keys; do
        key_list+=("$(tmux_key "$key")")
    done
    run_case "$count options, $keys" "Pick one" \
        "pickmenu 12 40 1 14 \"Pick one\" ${options[$count]}" "${key_list[@]}"
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar "$count")" "$bar"
done 3<"$(dirname "$0")/../data/key_cases.txt"

report
