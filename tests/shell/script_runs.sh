#!/bin/sh
# In tmux, as a script author meets the menu: a while-read loop keeps its
# lines and the keys come from the terminal; a split key sequence is one key
# within the Escape pause (ESCDELAY) and Escape after it; while the menu
# waits the cursor stands on the highlighted option's first character, and
# at the end it is back at the top-left corner; with NO_COLOR the bar is in
# reverse video.
#   script_runs.sh PROGRAM
program=$1
. "$(dirname "$0")/../../tools/tmux.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0

if ! command -v tmux >/dev/null; then
    echo "skipped: tmux is not installed"
    exit 77
fi

check() {
    if [ "$2" != "$3" ]; then
        echo "$1: [$2], wanted [$3]"
        failures=$((failures + 1))
    fi
}

cursor_at() { [ "$(tmux_cursor)" = "$1" ]; }

# start ENVIRONMENT: the typical menu, its exit code into $work/status.
start() {
    rm -f "$work/status"
    tmux_start "$1 '$program' 12 40 1 14 'Pick one' Alpha Beta Gamma; echo \$? > '$work/status'; sleep 60"
    tmux_wait_for_menu || exit 1
}

# finish KEY CODE: the key ends the menu with CODE and the cursor at 0,0.
finish() {
    tmux_keys "$1"
    wait_until "the exit code" test -s "$work/status" || exit 1
    check "exit code" "$(cat "$work/status")" "$2"
    check "cursor after the end" "$(tmux_cursor)" "0,0"
    tmux_stop
}

start ""
check "cursor while waiting" "$(tmux_cursor)" "38,12"
tmux_keys Down
wait_until "the cursor on Beta" cursor_at 38,13 || failures=$((failures + 1))
tmux_keys Up Up
wait_until "the cursor on Gamma" cursor_at 38,14 || failures=$((failures + 1))
check "character under the cursor" "$(tmux_run display-message -p -t menu '#{cursor_character}')" G
finish Enter 3

# NO_COLOR: no colour anywhere, the bar in reverse video, and it moves.
start NO_COLOR=1
tmux_keys Down
wait_until "the cursor on Beta" cursor_at 38,13 || failures=$((failures + 1))
tmux_run capture-pane -p -e -t menu > "$work/screen"
esc=$(printf '\033')
if grep -Eq "$esc\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;|m)" "$work/screen"; then
    echo "colours with NO_COLOR:"; cat -v "$work/screen"
    failures=$((failures + 1))
fi
check "Alpha's row" "$(sed -n 13p "$work/screen")" "                                  ║   Alpha  ║▒"
check "Beta's row, under the bar" "$(sed -n 14p "$work/screen" | grep -o "$esc\[7m   Beta   $esc\[0m")" \
    "$esc[7m   Beta   $esc[0m"
finish Enter 2

# A loop over the lines of a file: each menu answers the terminal's keys.
printf 'one\ntwo\nthree\n' > "$work/lines"
rm -f "$work/status"
tmux_start "while read l; do '$program' 12 40 1 14 \"\$l\" Alpha Beta; echo \"\$l \$?\"; done < '$work/lines' > '$work/loop'; echo done > '$work/status'; sleep 60"
for keys in Enter "Down Enter" Escape; do
    tmux_wait_for_menu || exit 1
    lines=$(wc -l < "$work/loop")
    tmux_keys $keys
    wait_until "the loop's next line" sh -c "[ \$(wc -l < '$work/loop') -gt $lines ]" || exit 1
done
wait_until "the loop's end" test -s "$work/status" || exit 1
check "the loop's lines" "$(cat "$work/loop" | tr '\n' ,)" "one 1,two 2,three 255,"
tmux_stop

# ESC, 40 ms, then the rest of Down: one key within a 200 ms pause, Escape
# after a 10 ms one.
for case in 200:2 10:255; do
    start "ESCDELAY=${case%:*}"
    tmux_keys Escape
    sleep 0.04
    tmux_keys '[B' Enter
    wait_until "the exit code" test -s "$work/status" || exit 1
    check "split Down with ESCDELAY=${case%:*}" "$(cat "$work/status")" "${case#*:}"
    tmux_stop
done

[ $failures -eq 0 ]
