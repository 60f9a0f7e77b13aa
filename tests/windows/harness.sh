# Shared by the wine tests; sourced with the folder of pickmenu.exe as $1.
# Each test gets a fresh wine prefix of its own. Each case is a batch file
# that cmd.exe runs inside a detached tmux, so that wine's console has a
# terminal: it fills the screen, calls pickmenu as a user's batch file would,
# writes ERRORLEVEL and a dump of the console buffer to files, then waits on
# a line of input so that the console stays as the program left it.
# console.sh and terminal_colours.sh read what a case leaves.

set -u
export LC_ALL=C.UTF-8   # wine writes the console to the terminal in this charset
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='   # no .NET or browser installers to ask about

win_dir=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pickmenu-wine.XXXXXX")
export WINEPREFIX=$work/prefix
passed=0
failed=0
case_count=0

finish() {
    local socket
    for socket in "$work"/case*/tmux.sock; do
        [ -S "$socket" ] && tmux -S "$socket" kill-server 2>/dev/null
    done
    wineserver -k 2>/dev/null   # this prefix's server only
    rm -rf "$work"
}
trap finish EXIT

if ! wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log"
    echo "wineboot failed"
    exit 1
fi

windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

# The batch file's lines, each ended by CR LF.
batch_lines() {
    printf '%s\r\n' "$@"
}

# The letter that fills a row of the screen before the program runs.
row_letter() { printf "\\x$(printf %x $((97 + $1)))"; }

# start_case NAME WAIT_FOR COMMAND
# Runs COMMAND (a line of the batch file, e.g. 'pickmenu 12 40 1 14 "Go" A B')
# on a screen whose rows 0 to 19 are filled with the letters a to t, and
# waits until WAIT_FOR shows on the screen (nothing to wait for if empty).
# $wine_command starts cmd.exe. In $case_dir, once the case is finished: code
# (ERRORLEVEL), level (the highest N for which IF ERRORLEVEL N held), screen
# and colours (tmux's view), text and attributes (the console buffer;
# attributes begins with the cursor and input mode; attributes.before is from
# before the program), screen.first, colours.first and cursor.first (tmux's
# view when WAIT_FOR showed).
wine_command=wine
start_case() {
    local name=$1 wait_for=$2 command=$3
    case_count=$((case_count + 1))
    case_dir=$work/case$case_count
    case_name=$name
    case_socket=$case_dir/tmux.sock
    mkdir -p "$case_dir"
    local dir
    dir=$(windows_path "$case_dir")

    local fill=() row letter
    for row in $(seq 0 19); do
        letter=$(row_letter "$row")
        fill+=("echo $(printf "%0.s$letter" $(seq 1 79))")
    done
    batch_lines '@echo off' "${fill[@]}" \
        "set PATH=$(windows_path "$win_dir");%PATH%" \
        "dump_console \"$dir\\text.before\" \"$dir\\attributes.before\"" \
        "$command" \
        "> \"$dir\\code\" echo %ERRORLEVEL%" \
        "for /l %%k in (1,1,255) do if errorlevel %%k > \"$dir\\level\" echo %%k" \
        "dump_console \"$dir\\text\" \"$dir\\attributes\"" \
        "> \"$dir\\done\" echo done" \
        'set /p hold=' >"$case_dir/case.cmd"

    # The pane stays when wine ends early, so the screen can still be read.
    tmux -S "$case_socket" -f /dev/null new-session -d -x 80 -y 25 \
        "$wine_command cmd /c \"$dir\\case.cmd\"" \; set-option remain-on-exit on

    [ -n "$wait_for" ] || return 0
    # wine paints the console a piece at a time: WAIT_FOR may show before the
    # rest, so the screen must also stay the same for a few polls.
    local tries still=0 previous=
    for tries in $(seq 1 300); do
        tmux -S "$case_socket" capture-pane -p >"$case_dir/screen" 2>/dev/null
        if grep -qF -- "$wait_for" "$case_dir/screen"; then
            if [ "$(cat "$case_dir/screen")" = "$previous" ]; then
                still=$((still + 1))
                [ $still -ge 3 ] && break
            else
                still=0
            fi
            previous=$(cat "$case_dir/screen")
        fi
        sleep 0.1
    done
    cp "$case_dir/screen" "$case_dir/screen.first"
    tmux -S "$case_socket" capture-pane -p -e >"$case_dir/colours.first"
    tmux -S "$case_socket" display-message -p '#{cursor_x} #{cursor_y}' >"$case_dir/cursor.first"
}

# The menu most cases run.
menu='pickmenu 12 40 1 14 "Pick one" Alpha Beta Gamma'

# The wine started next runs on a clock SPEED times fast. The wine server
# must run on the same clock as its programs, so a new one is brought up.
faked_clock() {
    wineserver -k
    wineserver -w
    wine_command="env LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME='+0 x$1' wine"
}

# Keys one by one: tmux key names, and Home and End as wine's console knows them.
send_keys() {
    local key
    for key in "$@"; do
        case $key in
            Home) tmux -S "$case_socket" send-keys -H 1b 5b 48 ;;
            End) tmux -S "$case_socket" send-keys -H 1b 5b 46 ;;
            *) tmux -S "$case_socket" send-keys "$key" ;;
        esac
        sleep 0.3   # wine reads a burst of bytes as one escape sequence
    done
}

# finish_case [SECONDS]: waits up to SECONDS (30) for the batch file to get
# past the program, then takes tmux's view and ends the case's tmux.
finish_case() {
    local tries
    for tries in $(seq 1 $((${1:-30} * 10))); do
        [ -e "$case_dir/done" ] && break
        sleep 0.1
    done
    tmux -S "$case_socket" capture-pane -p >"$case_dir/screen"
    tmux -S "$case_socket" capture-pane -p -e >"$case_dir/colours"
    tmux -S "$case_socket" display-message -p '#{cursor_x} #{cursor_y}' >"$case_dir/cursor"
    tmux -S "$case_socket" kill-server 2>/dev/null
    { tr -d '\r ' <"$case_dir/code" >"$case_dir/code.clean"; } 2>/dev/null
}

# run_case NAME WAIT_FOR COMMAND [KEY...]
# A case whose batch file never got to its end, or whose console dump is
# missing, is run once more: under load wine can miss a key, start a program
# late or lose one. A wrong answer from a case that ran whole is never run
# again.
run_case() {
    local attempt
    for attempt in 1 2; do
        start_case "$1" "$2" "$3"
        send_keys "${@:4}"
        finish_case
        [ -e "$case_dir/done" ] && [ -e "$case_dir/attributes" ] && return 0
        echo "note: $1: the batch file did not run whole in attempt $attempt"
    done
}

check() {
    local what=$1 actual=$2 expected=$3
    if [ "$actual" = "$expected" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL %s: %s\n  expected: [%s]\n  actual:   [%s]\n' \
            "$case_name" "$what" "$expected" "$actual"
    fi
}

exit_code() { cat "$case_dir/code.clean" 2>/dev/null; }

# The highest N for which IF ERRORLEVEL N held, 0 for none.
errorlevel_seen() {
    if [ -e "$case_dir/level" ]; then tr -d '\r ' <"$case_dir/level"; else echo 0; fi
}

# Both ways a batch file sees the exit code.
check_exit_code() {
    check "exit code in %ERRORLEVEL%" "$(exit_code)" "$1"
    check "IF ERRORLEVEL" "$(errorlevel_seen)" "$1"
}

report() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
