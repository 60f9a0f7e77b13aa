# Runs one program at a time in a detached tmux of our own, on an 80 by 25
# screen, and waits on what it shows. Sourced by tools/screenshot and the tests.

# The pictures are in colour, with the usual pause, whatever the caller set.
unset NO_COLOR ESCDELAY

tmux_sessions=0
tmux_run() { tmux -u -L "pickmenu-$$-$tmux_sessions" -f /dev/null "$@"; }

# tmux_start COMMAND: the command runs in a shell; the screen is gone when it
# ends. Each session has a server of its own: the last one's may still be
# on its way out, and would take a new session with it.
tmux_start() {
    tmux_sessions=$((tmux_sessions + 1))
    tmux_run new-session -d -x 80 -y 25 -s menu "$1"
}

tmux_stop() { tmux_run kill-server 2>/dev/null || true; }

tmux_keys() { tmux_run send-keys -t menu "$@"; }

# wait_until WHAT CHECK...: runs CHECK until it holds, for 20 s at most.
wait_until() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ $tries -ge 200 ]; then
            echo "no $what after 20 s; the screen shows:" >&2
            tmux_run capture-pane -p -t menu >&2 || echo "(no screen: the session has ended)" >&2
            return 1
        fi
        sleep 0.1
    done
}

# A whole box is on the screen and the cursor stands on the text of the
# highlighted option, where the program puts it last before it waits.
menu_shown() {
    tmux_run capture-pane -p -t menu 2>/dev/null | grep -q '╝' &&
        case "$(tmux_run display-message -p -t menu '#{cursor_character}')" in
            '' | ' ' | '═' | '║' | '╔' | '╗' | '╚' | '╝' | '▒') false ;;
            *) true ;;
        esac
}

tmux_cursor() { tmux_run display-message -p -t menu '#{cursor_x},#{cursor_y}'; }

tmux_wait_for_menu() { wait_until "menu on the screen" menu_shown; }

# tmux_use_menu COMMAND KEYS FILE: runs COMMAND, which shows a menu and
# writes FILE when it has ended, and types KEYS (tmux key names) into the menu.
tmux_use_menu() {
    tmux_start "$1"
    tmux_wait_for_menu || return 1
    tmux_keys $2    # one key name a word
    wait_until "$3" test -s "$3"
}

# tmux_rows_are FIRST LAST EXPECTED: the screen's rows FIRST to LAST
# (counted from 0), blanks at their ends left out, are the file EXPECTED;
# where they are not, says how they differ.
tmux_rows_are() {
    tmux_run capture-pane -p -t menu | sed -n "$(($1 + 1)),$(($2 + 1))p" | sed 's/ *$//' |
        diff "$3" - >"$3.diff" && return 0
    echo "the screen's rows $1 to $2 differ:"
    cat "$3.diff"
    return 1
}
