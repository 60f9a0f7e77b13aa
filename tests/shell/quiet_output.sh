#!/bin/sh
# In normal use pickmenu writes nothing on standard output or standard
# error: the menu goes to the terminal, the choice into the exit code.
#   quiet_output.sh PROGRAM
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/usage.sh"
. "$here/../../tools/tmux.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0

check_usage "$program"

if ! command -v tmux >/dev/null; then
    echo "skipped the menus in a terminal: tmux is not installed"
    [ $failures -eq 0 ] && exit 77 || exit 1
fi

while IFS=: read -r keys code; do
    rm -f "$work/out" "$work/err" "$work/status"
    tmux_use_menu "'$program' 12 40 1 14 'Pick one' Alpha Beta Gamma > '$work/out' 2> '$work/err'; echo \$? > '$work/status'" \
        "$keys" "$work/status" || exit 1
    if [ "$(cat "$work/status")" != "$code" ] || [ -s "$work/out" ] || [ -s "$work/err" ]; then
        echo "$keys: exit code $(cat "$work/status") ($code wanted); standard output:"
        cat -v "$work/out"; echo; echo "standard error:"; cat -v "$work/err"; echo
        failures=$((failures + 1))
    fi
done <<'CASES'
Down Enter:2
End Enter:3
F1:1
Escape:255
CASES

[ $failures -eq 0 ]
