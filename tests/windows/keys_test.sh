#!/bin/bash
# The key tables end to end: keys from the terminal through wine's console,
# the exit code as the batch file sees it, and where the bar ended.
source "$(dirname "$0")/harness.sh" "$1"

declare -A options=(
    [3]='Alpha Beta Gamma'
    [4]='Alpha Beta Gamma Delta'
    [10]='One Two Three Four Five Six Seven Eight Nine Ten'
)

# The options whose row shows the bar (0xE1 across columns 35 to 44).
options_under_bar() {
    local count=$1 top=$((12 - ($1 + 4) / 2)) k found=()
    for k in $(seq 1 "$count"); do
        [ "$(attributes $((top + 2 + k)) 35 10)" = "$(repeated E1 10)" ] && found+=("$k")
    done
    echo "${found[@]}"
}

# options | keys | exit code | option under the bar at the end
cases=(
    '3|Enter|1|1'
    '3|Down Enter|2|2'
    '3|Escape|255|1'
    '3|Up Enter|3|3'
    '3|Down Down Down Enter|1|1'
    '3|End Home Down Enter|2|2'
    '3|End End Enter|3|3'
    '3|NPage PPage Down Enter|2|2'
    '3|NPage Enter|3|3'
    '3|F1|1|1'
    '3|F2|2|1'
    '3|F3|3|1'
    '3|F4 F10 Down Enter|2|2'
    '3|2 Enter|3|3'
    '3|Down 0 Enter|1|1'
    '3|1 Enter|2|2'
    '3|3 Down Enter|2|2'
    '4|3 Enter|4|4'
    '4|4 F5 Enter|1|1'
    '4|F4|4|1'
    '10|9 Enter|10|10'
    '10|Up 8 Enter|9|9'
    '10|F10|10|1'
    '3|Down Left Right a Z IC DC F11 F12 Tab BSpace Enter|2|2'
    '3|Down S-F1 C-F1 M-F1 S-F3 C-F3 M-F3 Enter|2|2'
    '3|Down C-Down M-Down C-Up M-Up C-NPage M-PPage M-0 M-1 Enter|2|2'
)

for entry in "${cases[@]}"; do
    IFS='|' read -r count keys code bar <<<"$entry"
    read -r -a key_list <<<"$keys"
    run_case "$count options, $keys" "Pick one" \
        "pickmenu 12 40 1 14 \"Pick one\" ${options[$count]}" "${key_list[@]}"
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar "$count")" "$bar"
done

report
