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
#
# With --clusters, the same terminals under LC_ALL=en_US.UTF-8 and an option
# holding one cluster of each kind terminals count differently: each
# cluster's cells as the terminal answered (from one run with its reads
# traced: the column reported less the column it was written at), the time
# the question adds, RUNS times against RUNS runs of OLD-PICKMENU (a build
# that asks nothing, where given), and whether the box came out closed,
# every row's right border in one column: read back from xterm's screen
# (its dump-svg action, bound to F12, one element a cell), tmux's grid
# (copy mode's cursor at each row's end), screen's hardcopy (a byte a cell)
# and, for VTE, the pixels of Xvfb's frame buffer (bench/frame_buffer_box.py).
# Prints figures; exits 0 whatever they are, 77 where a tool is missing.
# Usage: bench/terminal_query_bench.sh [PICKMENU] [RUNS]   (build/pickmenu, 20)
#        bench/terminal_query_bench.sh --clusters [PICKMENU] [RUNS] [OLD-PICKMENU]
set -u
clusters=
if [ "${1:-}" = --clusters ]; then
    clusters=yes
    shift
fi
pickmenu=$(realpath "${1:-build/pickmenu}")
bench=$(dirname "$(realpath "$0")")
runs=${2:-20}
old=
if [ -n "${3:-}" ]; then
    old=$(realpath "$3")
    [ -x "$old" ] || { echo "no program at $old"; exit 2; }
fi

if [ ! -x "$pickmenu" ]; then
    echo "no program at $pickmenu: build it first (cmake --build build --target pickmenu)"
    exit 2
fi
for tool in Xvfb xterm xdotool strace ${clusters:+python3}; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (Debian: xvfb, xterm, xdotool, strace, python3)"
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

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 -fbdir "$work" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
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

# The locale and the call each menu runs with.
if [ -n "$clusters" ]; then
    locale=en_US.UTF-8
    call='12 40 1 14 "Pick one" "䷀ हि 🩷 ☺️ 👍🏽 ok" Alpha'
else
    locale=ja_JP.UTF-8
    call='12 40 1 14 "Pick one" Alpha Beta Gamma'
fi
printf 'locale=%s\nset -- %s\n' "$locale" "$call" >"$work/call.sh"

# Inside the terminal: menu N starts once the file goN says how, and its exit
# code goes to codeN; "end" ends the loop and with it the terminal. "old"
# runs OLD-PICKMENU; "look" and "look-old" start on a cleared screen, to be
# read back.
cat >"$work/menus.sh" <<'EOF'
#!/bin/sh
dir=$1 pickmenu=$2 old=$3 n=0
. "$(dirname "$0")/call.sh"
while :; do
    n=$((n + 1))
    while [ ! -e "$dir/go$n" ]; do sleep 0.01; done
    calls=execve,write program=$pickmenu size=32
    unset PICKMENU_FRAME
    case $(cat "$dir/go$n") in
    query) ;;
    unicode) export PICKMENU_FRAME=unicode ;;
    old) program=$old ;;
    replies) calls=execve,write,read size=4096 ;;
    look) printf '\033[H\033[2J' ;;
    look-old) printf '\033[H\033[2J' && program=$old ;;
    *) exit 0 ;;
    esac
    LC_ALL=$locale strace -f -ttt -s $size --seccomp-bpf -e trace=$calls \
        -o "$dir/trace$n" "$program" "$@"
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

# Each cluster asked and its cells as the terminal answered, a line each,
# from a trace of the question's write and of the reads after it: the
# column a position reply names less the column the cluster was written at.
cluster_cells() {
    LC_ALL=C awk '
        BEGIN {
            for (i = 1; i < 256; i++) { c = sprintf("%c", i); byte[i] = c; code[c] = i }
            escaped["n"] = "\n"; escaped["t"] = "\t"; escaped["r"] = "\r"
            escaped["v"] = "\v"; escaped["f"] = "\f"; escaped["\\"] = "\\"; escaped["\""] = "\""
        }
        # strace writes a byte as \ooo (one to three digits), \n and the like.
        function unescaped(s,   out, i, c, digits, value) {
            for (i = 1; i <= length(s); i++) {
                c = substr(s, i, 1)
                if (c != "\\") { out = out c; continue }
                c = substr(s, ++i, 1)
                if (c !~ /[0-7]/) { out = out escaped[c]; continue }
                value = c
                for (digits = 1; digits < 3 && substr(s, i + 1, 1) ~ /[0-7]/; digits++)
                    value = value * 8 + substr(s, ++i, 1)
                out = out byte[value]
            }
            return out
        }
        function code_points(s,   out, i, j, b, n, cp) {
            for (i = 1; i <= length(s); i += n) {
                b = code[substr(s, i, 1)]
                n = b < 128 ? 1 : b < 224 ? 2 : b < 240 ? 3 : 4
                cp = n == 1 ? b : n == 2 ? b - 192 : n == 3 ? b - 224 : b - 240
                for (j = 1; j < n; j++) cp = cp * 64 + code[substr(s, i + j, 1)] - 128
                out = out sprintf("%sU+%04X", out == "" ? "" : " ", cp)
            }
            return out
        }
        function quoted(line) {
            match(line, /".*"/)
            return unescaped(substr(line, RSTART + 1, RLENGTH - 2))
        }
        / write\(/ && /\\33\[6n/ && question == "" { question = quoted($0); next }
        question == "" { next }
        / write\(/ { exit }
        / read\(/ && /, 1\) = 1/ { replies = replies quoted($0) }
        END {
            asked = split(question, parts, "\033\\[6n")
            answered = 0
            while (match(replies, "\033\\[[0-9]+;[0-9]+R")) {
                reply = substr(replies, RSTART + 2, RLENGTH - 3)
                replies = substr(replies, RSTART + RLENGTH)
                column[++answered] = substr(reply, index(reply, ";") + 1)
            }
            for (i = 1; i < asked; i++) {
                match(parts[i], "\033\\[[0-9]+;[0-9]+H")
                at = substr(parts[i], RSTART + 2, RLENGTH - 3)
                shown = substr(parts[i], RSTART + RLENGTH)
                cells = i <= answered ? column[i] - substr(at, index(at, ";") + 1) : "no answer"
                printf "%s\t%s\t%s\n", code_points(shown), shown, cells
            }
        }
    ' "$1"
}

# The screen as read back, a line "ROW COLUMN GLYPH" for each cell of the
# frame, from xterm's SVG dump (a <text> element a cell, its x in pixels).
svg_frame_cells() {
    awk '
        /<!-- Row [0-9]+ -->/ { row = $3; last = -1 }
        /<rect x=/ && row != "" && border == "" { split($0, a, "'\''"); border = a[2] }
        /<text x=/ {
            split($0, a, "'\''")
            x = a[2]
            if (last >= 0 && x - last > 0 && (cell == "" || x - last < cell)) cell = x - last
            last = x
            glyph = $0
            sub(/^[^>]*>/, "", glyph)
            sub(/<\/text>.*/, "", glyph)
            if (glyph ~ /^(╔|╗|╚|╝|║|\+|\|)$/) found[++n] = row " " x " " glyph
        }
        END {
            for (i = 1; i <= n; i++) {
                split(found[i], f, " ")
                print f[1], (f[2] - border) / cell, f[3]
            }
        }
    ' "$1"
}

# The same from screen's hardcopy: a byte a cell, a character's low byte
# (╔ 54h "T", ╗ "W", ╚ "Z", ╝ "]", ║ "Q").
hardcopy_frame_cells() {
    LC_ALL=C awk '
        BEGIN { split("T ╔ W ╗ Z ╚ ] ╝ Q ║ + + | |", m, " "); for (i = 1; i < 14; i += 2) glyph[m[i]] = m[i + 1] }
        {
            for (i = 1; i <= length($0); i++) {
                c = substr($0, i, 1)
                if (c in glyph) print NR - 1, i - 1, glyph[c]
            }
        }
    ' "$1"
}

# The same from tmux's grid, the right border alone: capture-pane drops the
# second cells of wide characters, so the column is the copy-mode cursor's
# at the row's end, less one where the row ends in the shadow.
tmux_frame_cells() {
    local tmux="tmux -S $work/tmux.socket" row shade glyph end
    $tmux copy-mode
    $tmux capture-pane -p | LC_ALL=C awk '
        match($0, /(╗|║|╝|\+|\|)(▒|#)?$/) {
            glyph = substr($0, RSTART, RLENGTH)
            shade = sub(/(▒|#)$/, "", glyph)
            print NR - 1, shade, glyph
        }
    ' | while read -r row shade glyph; do
        $tmux send-keys -X top-line
        [ "$row" -gt 0 ] && $tmux send-keys -X -N "$row" cursor-down
        $tmux send-keys -X end-of-line
        end=$($tmux display-message -p '#{copy_cursor_x}')
        echo "$row $((end - 1 - shade)) $glyph"
    done
    $tmux send-keys -X cancel
}

# Whether the box the frame cells describe is closed: every row's rightmost
# frame glyph in one column.
box_closed() {
    awk '
        !($1 in right) { rows[++n] = $1; right[$1] = $2 }
        $2 > right[$1] { right[$1] = $2 }
        END {
            if (n == 0) { print "no box found"; exit }
            s = ""
            for (i = 1; i <= n; i++) {
                s = s (i > 1 ? " " : "") right[rows[i]]
                if (right[rows[i]] != right[rows[1]]) open = 1
            }
            printf "%s: the right border of its %d rows in columns %s\n", open ? "NOT CLOSED" : "closed", n, s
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
        $1 == "unicode" || $1 == "old" { add("start to first paint, no question", $5 - $3) }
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

# read_back DIR N WINDOW: the screen of menu N read back by each of the
# terminal's readers (READERS) into DIR/frameN.READER, its frame's cells.
read_back() {
    local dir=$1 n=$2 window=$3 reader file
    for reader in $readers; do
        file=
        case $reader in
        xterm)
            rm -f "$dir"/xterm.*.svg
            xdotool windowfocus "$window" key F12 2>/dev/null
            for _ in $(seq 1 200); do
                file=$(ls "$dir"/xterm.*.svg 2>/dev/null | head -n 1)
                [ -n "$file" ] && grep -q '</svg>' "$file" && break
                file=
                sleep 0.01
            done
            [ -n "$file" ] && mv "$file" "$dir/screen$n.svg" && svg_frame_cells "$dir/screen$n.svg" ;;
        tmux) tmux_frame_cells ;;
        screen)
            SCREENDIR=$work/screen screen -X hardcopy "$dir/hardcopy$n"
            for _ in $(seq 1 200); do
                [ -s "$dir/hardcopy$n" ] && break
                sleep 0.01
            done
            [ -s "$dir/hardcopy$n" ] && hardcopy_frame_cells "$dir/hardcopy$n" ;;
        pixels)
            sleep 0.3 # VTE draws at its next frame
            xdotool getwindowgeometry --shell "$window" | tr '\n' ' ' | {
                read -r _ x y width height _
                python3 "$bench/frame_buffer_box.py" "$work/Xvfb_screen0" "${x#X=}" "${y#Y=}" \
                    "${width#WIDTH=}" "${height#HEIGHT=}" 80 25
            } ;;
        esac >"$dir/frame$n.$reader"
    done
}

# run_menu DIR N MODE WINDOW: menu N in the terminal, ended by Escape once
# it is painted and waits for keys (and, for "look", read back); one line
# about it to DIR/runs.
run_menu() {
    local dir=$1 n=$2 mode=$3 window=$4
    echo "$mode" >"$dir/go.tmp" && mv "$dir/go.tmp" "$dir/go$n"
    for _ in $(seq 1 200); do
        [ -s "$dir/trace$n" ] && [ "$(read_trace "$dir/trace$n" | cut -d' ' -f3)" != - ] && break
        sleep 0.01
    done
    sleep 0.05
    case $mode in look*) read_back "$dir" "$n" "$window" ;; esac
    xdotool windowfocus "$window" key Escape 2>/dev/null
    for _ in $(seq 1 300); do
        [ -s "$dir/code$n" ] && break
        sleep 0.01
    done
    case $mode in replies | look*) return ;; esac
    echo "$mode $(cat "$dir/code$n" 2>/dev/null || echo -) $(read_trace "$dir/trace$n")" >>"$dir/runs"
}

# What the looks at the screen found, a line a program and reader.
print_boxes() {
    local dir=$1 n=$2 mode reader what
    for mode in look look-old; do
        [ "$mode" = look-old ] && [ -z "$old" ] && continue
        n=$((n + 1))
        for reader in $readers; do
            case $reader in
            xterm) what="xterm's screen (dump-svg)" ;;
            tmux) what="tmux's grid (copy mode)" ;;
            screen) what="screen's hardcopy" ;;
            pixels) what="its pixels (Xvfb's frame buffer)" ;;
            esac
            printf '%-24s box, %s, %s: %s\n' "" "$([ "$mode" = look ] && echo this program || echo old program)" \
                "$what" "$(box_closed "$dir/frame$n.$reader")"
        done
    done
}

# measure NAME COMMAND...: starts the terminal running menus.sh (the command
# ends with its path; its arguments follow) in a folder of its own, runs the
# menus, prints the figures. READERS names the ways to read its screen back.
measure() {
    local name=$1
    shift
    local dir=$work/$name
    mkdir -p "$dir"
    (cd "$dir" && exec "$@" "$dir" "$pickmenu" "$old") >"$dir/terminal.log" 2>&1 &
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
        xdotool windowfocus --sync "$window" 2>/dev/null
        sleep 0.5 # the terminal settles before the first menu
        local n=0 mode
        for _ in $(seq 1 "$runs"); do
            for mode in query $without; do
                n=$((n + 1))
                run_menu "$dir" "$n" "$mode" "$window"
            done
        done
        n=$((n + 1))
        run_menu "$dir" "$n" replies "$window"
        local replies traced=$n
        replies=$(read_replies "$dir/trace$n")
        if [ -n "$clusters" ]; then
            for mode in look look-old; do
                [ "$mode" = look-old ] && [ -z "$old" ] && continue
                n=$((n + 1))
                run_menu "$dir" "$n" "$mode" "$window"
            done
        fi
        echo end >"$dir/go.tmp" && mv "$dir/go.tmp" "$dir/go$((n + 1))"
        summarise "$name" "$dir/runs"
        printf '%-24s one run with its reads traced too: %s\n' "" "$replies"
        if [ -n "$clusters" ]; then
            cluster_cells "$dir/trace$traced" | while IFS=$'\t' read -r points shown cells; do
                printf '%-24s cells of %-27s %7s  %s\n' "" "$points" "$cells" "$shown"
            done
            print_boxes "$dir" "$traced"
        fi
    fi
    for _ in $(seq 1 100); do
        kill -0 "$terminal_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$terminal_pid" 2>/dev/null
    wait "$terminal_pid" 2>/dev/null
    terminal_pid=
}

# Without the question: PICKMENU_FRAME=unicode for the frame, the old
# program (where given) for the clusters.
if [ -z "$clusters" ]; then
    without=unicode
    echo "pickmenu: $pickmenu; LC_ALL=$locale; $runs runs of each kind a terminal, taken in turn"
else
    without=${old:+old}
    echo "pickmenu: $pickmenu; old program: ${old:-none}; LC_ALL=$locale; $runs runs of each kind a terminal, taken in turn"
fi
echo "$(uname -sr), $(nproc) CPUs; under strace (stopped at each write); times in ms"
printf '%-24s %-36s %7s %7s %7s\n' terminal figure min median max

# F12 writes the screen as SVG into the folder xterm started in.
xterm_command=(xterm -u8 -geometry 80x25 -xrm 'XTerm.vt100.translations: #override <Key>F12: dump-svg()')
xterm=xterm-$(xterm -version | sed 's/[^0-9]//g')
readers="xterm pixels" measure "$xterm" "${xterm_command[@]}" -title "menus-$xterm" -e sh "$work/menus.sh"
# Ambiguous characters two cells wide: answered so, the frame is ASCII.
[ -z "$clusters" ] && readers=xterm measure "$xterm-cjk_width" "${xterm_command[@]}" -cjk_width \
    -title "menus-$xterm-cjk_width" -e sh "$work/menus.sh"

vte=$(dpkg-query -W -f '${Version}' libvte-2.91-0 2>/dev/null | sed 's/-.*//')
for terminal in sakura lxterminal; do
    command -v "$terminal" >/dev/null 2>&1 || continue
    name="$terminal-vte-${vte:-unknown}"
    case $terminal in
    sakura) readers=pixels measure "$name" sakura -c 80 -r 25 -t "menus-$name" -e sh "$work/menus.sh" ;;
    lxterminal) readers=pixels measure "$name" lxterminal --geometry=80x25 --title="menus-$name" -e sh "$work/menus.sh" ;;
    esac
done

# In a multiplexer the answer is the multiplexer's own.
if command -v tmux >/dev/null 2>&1; then
    name="tmux-$(tmux -V | sed 's/^tmux //')-in-$xterm"
    readers="tmux xterm" measure "$name" "${xterm_command[@]}" -title "menus-$name" -e \
        tmux -S "$work/tmux.socket" -f "$work/tmux.conf" new-session sh "$work/menus.sh"
fi
# GNU screen under a Japanese locale draws ambiguous characters wide itself.
if command -v screen >/dev/null 2>&1; then
    name="screen-$(screen -v | sed 's/^Screen version \([^ ]*\).*/\1/')-in-$xterm"
    readers="screen xterm" measure "$name" "${xterm_command[@]}" -title "menus-$name" -e \
        env LC_ALL=$locale SCREENDIR="$work/screen" screen -U -c "$work/screenrc" sh "$work/menus.sh"
fi
