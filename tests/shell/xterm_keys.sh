#!/bin/bash
# Every key of the key tables typed into a real xterm as X key events
# (XTEST, as a keyboard makes them: xterm ignores sent events), in each of
# xterm's keyboard modes, and the exit code each menu ends with. Each mode
# has an X server of its own on a free display, so the modes run at once.
# Usage: xterm_keys.sh PICKMENU
set -u
pickmenu=$1

for tool in Xvfb xterm xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (Debian: xvfb, xterm, xdotool)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pickmenu-xterm.XXXXXX")
finish() {
    local pid
    for pid in "$work"/*/xvfb.pid; do [ -s "$pid" ] && kill "$(cat "$pid")" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# name | xterm's options | what the shell leaves on before the menu starts.
# Where xterm has no SCO keyboard built in, -kt sco is its default keyboard.
modes=(
    'default||'
    'vt220|-kt vt220|'
    'sun|-kt sun|'
    'hp|-kt hp|'
    'sco|-kt sco|'
    'modify_other_keys|-xrm XTerm*modifyOtherKeys:2|'
    'application||\033[?1h\033='
)

declare -A options=(
    [3]='Alpha Beta Gamma'
    [4]='Alpha Beta Gamma Delta'
    [10]='One Two Three Four Five Six Seven Eight Nine Ten'
)

# options | keys (xdotool's names) | exit code
cases=(
    '3|Return|1'
    '3|Down Return|2'
    '3|Escape|255'
    '3|Up Return|3'
    '3|Down Down Down Return|1'
    '3|End Home Down Return|2'
    '3|End End Return|3'
    '3|Next Prior Down Return|2'
    '3|Next Return|3'
    '3|Up Home Return|1'
    '3|Up Prior Return|1'
    '3|Down KP_Enter|2'
    '3|F1|1'
    '3|F2|2'
    '3|F3|3'
    '3|F4 F10 Down Return|2'
    '3|2 Return|3'
    '3|Down 0 Return|1'
    '3|1 Return|2'
    '3|3 Down Return|2'
    '4|3 Return|4'
    '4|4 F5 Return|1'
    '4|F4|4'
    '10|9 Return|10'
    '10|Up 8 Return|9'
    '10|4 5 6 7 Return|8'
    '10|F5|5'
    '10|F6|6'
    '10|F7|7'
    '10|F8|8'
    '10|F9|9'
    '10|F10|10'
    '3|Down Left Right a Z Insert Delete F11 F12 Tab BackSpace Return|2'
    '3|Down shift+F1 ctrl+F1 alt+F1 shift+F3 ctrl+F3 alt+F3 Return|2'
    '3|Down ctrl+Down alt+Down ctrl+Up alt+Up ctrl+Next alt+Prior alt+0 alt+1 Return|2'
)

# An X server on a free display; echoes its number.
start_server() {
    local dir=$1 tries
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for tries in $(seq 1 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    cat "$dir/display"
}

# run_mode NAME XTERM_OPTIONS SHELL_SETUP: every case; one line a failure.
run_mode() {
    local name=$1 xterm_options=$2 setup=$3 dir=$work/$name
    mkdir -p "$dir"
    local display
    display=$(start_server "$dir")
    if [ -z "$display" ]; then
        echo "FAIL $name: no X server"
        return
    fi
    export DISPLAY=:$display
    local count keys code k
    for k in "${!cases[@]}"; do
        IFS='|' read -r count keys code <<<"${cases[k]}"
        # A VT220 keyboard sends a key with Shift, Ctrl or Alt as the key alone.
        [ "$name" = vt220 ] && [[ $keys == *+* ]] && continue
        local case_dir=$dir/case$k
        mkdir -p "$case_dir"
        cat >"$case_dir/run.sh" <<EOF
#!/bin/sh
tty >"$case_dir/tty"
printf '$setup'
"$pickmenu" 12 40 1 14 "Pick one" ${options[$count]}
echo \$? >"$case_dir/code"
EOF
        # shellcheck disable=SC2086 # the options are words
        xterm $xterm_options -geometry 80x25 -title "case$k" -e sh "$case_dir/run.sh" \
            2>"$case_dir/xterm.log" &
        local xterm_pid=$! tries window=
        # The menu waits for keys once the terminal is out of canonical mode.
        for tries in $(seq 1 100); do
            [ -s "$case_dir/tty" ] && stty -F "$(cat "$case_dir/tty")" 2>/dev/null |
                grep -q -- '-icanon' && break
            sleep 0.05
        done
        window=$(xdotool search --name "^case$k\$" 2>/dev/null | head -n 1)
        if [ -n "$window" ]; then
            xdotool windowfocus --sync "$window"
            # shellcheck disable=SC2086 # the keys are words
            xdotool key --delay 40 $keys
        fi
        for tries in $(seq 1 100); do
            [ -s "$case_dir/code" ] && break
            sleep 0.05
        done
        local got
        got=$(cat "$case_dir/code" 2>/dev/null)
        [ "$got" = "$code" ] ||
            echo "FAIL $name: $count options, keys $keys: exit code [$got], expected $code"
        kill "$xterm_pid" 2>/dev/null
        wait "$xterm_pid" 2>/dev/null
    done
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
}

for mode in "${modes[@]}"; do
    IFS='|' read -r name xterm_options setup <<<"$mode"
    run_mode "$name" "$xterm_options" "$setup" >"$work/$name.result" &
done
wait

failed=0
for mode in "${modes[@]}"; do
    name=${mode%%|*}
    if [ -s "$work/$name.result" ]; then
        cat "$work/$name.result"
        failed=$((failed + $(wc -l <"$work/$name.result")))
    fi
done
echo "${#modes[@]} modes, ${#cases[@]} cases each, $failed failed"
[ "$failed" -eq 0 ]
