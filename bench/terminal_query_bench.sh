#!/bin/bash
# What asking the terminal how wide it draws the frame costs, in real
# terminals on an X server of its own (Xvfb): under a Japanese locale the
# program writes one frame character, ESC[6n and ESC[c before its first
# paint and waits (200 ms at most) for the replies. Each terminal is started
# once and runs the sample menu RUNS times with the question and RUNS times
# with PICKMENU_FRAME=unicode (no question), in turn; each menu is ended by
# Escape typed as an X key event. The program runs under strace, which stops
# it at its writes alone: the question's write, and the first paint's, which
# follows as soon as the replies are read.
# Prints figures; exits 0 whatever they are, 77 where a tool is missing.
# Usage: bench/terminal_query_bench.sh [PICKMENU] [RUNS]   (build/pickmenu, 20)
set -u
pickmenu=$(realpath "${1:-build/pickmenu}")
runs=${2:-20}

if [ ! -x "$pickmenu" ]; then
    echo "no program at $pickmenu: build it first (cmake --build build --target pickmenu)"
    exit 2
fi
for tool in Xvfb xterm xdotool strace; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (Debian: xvfb, xterm, xdotool, strace)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pickmenu-query.XXXXXX")
xvfb_pid=
terminal_pid=
finish() {
    [ -n "$terminal_pid" ] && kill "$terminal_pid" 2>/dev/null
    [ -S "$work/tmux.socket" ] && tmux -S "$work/tmux.socket" kill-server 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY
# GTK terminals keep their settings and caches here, not in the user's home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export NO_AT_BRIDGE=1
mkdir -p "$HOME"

# Inside the terminal: menu N starts once the file goN says how, and its exit
# code goes to codeN; "end" ends the loop and with it the terminal.
cat >"$work/menus.sh" <<'EOF'
#!/bin/sh
dir=$1 pickmenu=$2 n=0
while :; do
    n=$((n + 1))
    while [ ! -e "$dir/go$n" ]; do sleep 0.01; done
    calls=execve,write
    unset PICKMENU_FRAME
    case $(cat "$dir/go$n") in
    query) ;;
    unicode) export PICKMENU_FRAME=unicode ;;
    replies) calls=execve,write,read ;;
    *) exit 0 ;;
    esac
    LC_ALL=ja_JP.UTF-8 strace -f -ttt --seccomp-bpf -e trace=$calls \
        -o "$dir/trace$n" "$pickmenu" 12 40 1 14 "Pick one" Alpha Beta Gamma
    echo $? >"$dir/code$n"
done
EOF
printf 'set -g escape-time 0\nset -g status off\n' >"$work/tmux.conf"
# Ended with its terminal, not detached; Escape passed on at once.
printf 'startup_message off\nautodetach off\nmaptimeout 0\n' >"$work/screenrc"
mkdir -m 700 "$work/screen"

# One line for a run's trace: the program's start, the question's write and
# the first paint's write (seconds, "-" where there was none), and the frame
# that paint drew.
read_trace() {
    awk '
        / execve\(/ && start == "" { start = $2 }
        / write\(/ && /\\33\[6n/ && question == "" { question = $2; next }
        / write\(/ && paint == "" {
            paint = $2
            frame = index($0, "\\342\\225\\224") ? "double" : "ascii"
        }
        END { print (start ? start : "-"), (question ? question : "-"), (paint ? paint : "-"), (frame ? frame : "-") }
    ' "$1"
}

# The replies as read one byte at a time, in a trace of reads too: the time
# from the question to the first byte, and the bytes, ESC written so.
read_replies() {
    awk '
        / write\(/ && /\\33\[6n/ { question = $2; next }
        question == "" { next }
        / write\(/ { exit }
        / read\(/ && /, 1\) = 1/ {
            if (first == "") first = $2
            match($0, /"[^"]*"/)
            replies = replies substr($0, RSTART + 1, RLENGTH - 2)
        }
        END {
            gsub(/\\33/, "ESC", replies)
            if (first == "") print "no reply read"
            else printf "first byte read %.3f ms after the question: %s\n", (first - question) * 1000, replies
        }
    ' "$1"
}

# One line per figure from the runs' lines (mode, exit code, start,
# question, paint, frame): min, median and max in ms; a run without exit
# code 255, a paint, or its question is left out and counted.
summarise() {
    awk -v name="$1" '
        function add(figure, seconds) { values[figure, ++count[figure]] = seconds * 1000 }
        function sorted(figure,   i, j, t, n) {
            n = count[figure]
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && values[figure, j - 1] > values[figure, j]; j--) {
                    t = values[figure, j]; values[figure, j] = values[figure, j - 1]; values[figure, j - 1] = t
                }
            return n
        }
        function median(figure,   n) {
            n = count[figure]
            return n % 2 ? values[figure, (n + 1) / 2] : (values[figure, n / 2] + values[figure, n / 2 + 1]) / 2
        }
        function line(figure,   n) {
            n = sorted(figure)
            if (n == 0) printf "%-24s %-36s %7s\n", "", figure, "-"
            else printf "%-24s %-36s %7.3f %7.3f %7.3f\n", "", figure, values[figure, 1], median(figure), values[figure, n]
        }
        { codes[$2]++ }
        $2 != 255 || $5 == "-" || ($1 == "query" && $4 == "-") { left_out++; next }
        $1 == "query" {
            add("question to paint (replies read)", $5 - $4)
            add("start to first paint, question", $5 - $3)
            frames[$6]++
        }
        $1 == "unicode" { add("start to first paint, no question", $5 - $3) }
        END {
            print name
            line("question to paint (replies read)")
            line("start to first paint, question")
            line("start to first paint, no question")
            if (count["start to first paint, question"] && count["start to first paint, no question"])
                printf "%-24s %-36s %15.3f\n", "", "the question adds (medians)",
                    median("start to first paint, question") - median("start to first paint, no question")
            s = ""
            for (f in frames) s = s (s == "" ? "" : ", ") frames[f] " " f
            if (s == "") s = "none"
            c = ""
            for (k in codes) c = c (c == "" ? "" : ", ") codes[k] " x " k
            printf "%-24s frames after the question: %s; exit codes: %s\n", "", s, c
            if (left_out) printf "%-24s %d runs left out (no exit code 255, no paint or no question)\n", "", left_out
        }
    ' "$2"
}

# run_menu DIR N MODE WINDOW: menu N in the terminal, ended by Escape once
# it is painted and waits for keys; one line about it to DIR/runs.
run_menu() {
    local dir=$1 n=$2 mode=$3 window=$4
    echo "$mode" >"$dir/go.tmp" && mv "$dir/go.tmp" "$dir/go$n"
    for _ in $(seq 1 200); do
        [ -s "$dir/trace$n" ] && [ "$(read_trace "$dir/trace$n" | cut -d' ' -f3)" != - ] && break
        sleep 0.01
    done
    sleep 0.05
    xdotool windowfocus "$window" key Escape 2>/dev/null
    for _ in $(seq 1 300); do
        [ -s "$dir/code$n" ] && break
        sleep 0.01
    done
    [ "$mode" = replies ] && return
    echo "$mode $(cat "$dir/code$n" 2>/dev/null || echo -) $(read_trace "$dir/trace$n")" >>"$dir/runs"
}

# measure NAME COMMAND...: starts the terminal running menus.sh (the command
# ends with its path; its arguments follow), runs the menus, prints the
# figures.
measure() {
    local name=$1
    shift
    local dir=$work/$name
    mkdir -p "$dir"
    "$@" "$dir" "$pickmenu" >"$dir/terminal.log" 2>&1 &
    terminal_pid=$!
    local window=
    for _ in $(seq 1 100); do
        window=$(xdotool search --name "^menus-$name\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.05
    done
    if [ -z "$window" ]; then
        echo "$name: no window; it said: $(head -c 300 "$dir/terminal.log")"
    else
        xdotool windowfocus --sync "$window"
        sleep 0.5 # the terminal settles before the first menu
        local n=0 mode
        for _ in $(seq 1 "$runs"); do
            for mode in query unicode; do
                n=$((n + 1))
                run_menu "$dir" "$n" "$mode" "$window"
            done
        done
        n=$((n + 1))
        run_menu "$dir" "$n" replies "$window"
        local replies
        replies=$(read_replies "$dir/trace$n")
        echo end >"$dir/go.tmp" && mv "$dir/go.tmp" "$dir/go$((n + 1))"
        summarise "$name" "$dir/runs"
        printf '%-24s one run with its reads traced too: %s\n' "" "$replies"
    fi
    for _ in $(seq 1 100); do
        kill -0 "$terminal_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$terminal_pid" 2>/dev/null
    wait "$terminal_pid" 2>/dev/null
    terminal_pid=
}

echo "pickmenu: $pickmenu; LC_ALL=ja_JP.UTF-8; $runs runs of each kind a terminal, taken in turn"
echo "$(uname -sr), $(nproc) CPUs; under strace (stopped at each write); times in ms"
printf '%-24s %-36s %7s %7s %7s\n' terminal figure min median max

xterm=xterm-$(xterm -version | sed 's/[^0-9]//g')
measure "$xterm" xterm -u8 -geometry 80x25 -title "menus-$xterm" -e sh "$work/menus.sh"
# Ambiguous characters two cells wide: answered so, the frame is ASCII.
measure "$xterm-cjk_width" xterm -u8 -cjk_width -geometry 80x25 -title "menus-$xterm-cjk_width" \
    -e sh "$work/menus.sh"

vte=$(dpkg-query -W -f '${Version}' libvte-2.91-0 2>/dev/null | sed 's/-.*//')
for terminal in sakura lxterminal; do
    command -v "$terminal" >/dev/null 2>&1 || continue
    name="$terminal-vte-${vte:-unknown}"
    case $terminal in
    sakura) measure "$name" sakura -c 80 -r 25 -t "menus-$name" -e sh "$work/menus.sh" ;;
    lxterminal) measure "$name" lxterminal --geometry=80x25 --title="menus-$name" -e sh "$work/menus.sh" ;;
    esac
done

# In a multiplexer the answer is the multiplexer's own.
if command -v tmux >/dev/null 2>&1; then
    name="tmux-$(tmux -V | sed 's/^tmux //')-in-$xterm"
    measure "$name" xterm -u8 -geometry 80x25 -title "menus-$name" -e \
        tmux -S "$work/tmux.socket" -f "$work/tmux.conf" new-session sh "$work/menus.sh"
fi
# GNU screen under a Japanese locale draws ambiguous characters wide itself.
if command -v screen >/dev/null 2>&1; then
    name="screen-$(screen -v | sed 's/^Screen version \([^ ]*\).*/\1/')-in-$xterm"
    measure "$name" xterm -u8 -geometry 80x25 -title "menus-$name" -e \
        env LC_ALL=ja_JP.UTF-8 SCREENDIR="$work/screen" screen -U -c "$work/screenrc" sh "$work/menus.sh"
fi
