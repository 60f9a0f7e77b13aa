#!/bin/sh
# GNU screen under a Japanese locale counts the frame's characters (East
# Asian Ambiguous) two cells wide, as it does by itself there: asked before
# the first paint, the program draws the frame in ASCII and the box keeps
# its size, and counts the texts' ambiguous letters two cells, as screen
# draws them. Under another locale nothing is asked and the frame is as ever.
# Read back by screen's hardcopy, one byte a cell: a character's low byte,
# and FFh in the second cell of a wide one.
#   screen_cjk.sh PICKMENU
pickmenu=$1
command -v screen >/dev/null || { echo "skipped: screen is not installed"; exit 77; }
work=$(mktemp -d)
SCREENDIR=$work/sockets
export SCREENDIR
mkdir -m 700 "$SCREENDIR"
session=pickmenu-cjk-$$
trap 'screen -S "$session" -X quit >/dev/null 2>&1; rm -rf "$work"' EXIT
printf 'defencoding UTF-8\nstartup_message off\n' >"$work/screenrc"
failed=0
shade=$(printf '\222\222\222\222')

# run LANG EXPECTED-FILE [TEXTS]: the menu in a screen of its own, Down and
# Enter. TEXTS as the shell is to read them.
run() {
    texts=${3:-"'Pick one' Alpha Beta Gamma"}
    rm -f "$work/code" "$work/copy"
    env -u LC_ALL -u LC_CTYPE LANG="$1" TERM=xterm \
        screen -U -D -m -S "$session" -c "$work/screenrc" sh -c \
        "'$pickmenu' 12 40 1 14 $texts; echo \$? >'$work/code'; sleep 30" &
    tries=0
    # Until the shadow's last row is drawn and no question shows.
    until [ -s "$work/copy" ] && LC_ALL=C grep -q -e '#####' -e "$shade" "$work/copy" &&
        ! grep -q '\[6n' "$work/copy"; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && { echo "$1: no menu"; failed=1; return; }
        sleep 0.1
        screen -S "$session" -X hardcopy "$work/copy" 2>/dev/null
    done
    sed -n 10,17p "$work/copy" >"$work/rows"
    if ! cmp -s "$work/rows" "$2"; then
        echo "$1: the box is not as expected:"
        od -c "$work/rows" | head -20
        failed=1
    fi
    screen -S "$session" -X stuff "$(printf '\033[B\r')"
    tries=0
    until [ -s "$work/code" ]; do
        tries=$((tries + 1))
        [ $tries -gt 50 ] && { echo "$1: still running"; failed=1; break; }
        sleep 0.1
    done
    [ "$(cat "$work/code" 2>/dev/null)" = 2 ] || { echo "$1: Down and Enter did not give 2"; failed=1; }
    screen -S "$session" -X quit >/dev/null 2>&1
    wait
}

cat >"$work/ascii" <<'EOF2'
                                  +----------+
                                  | Pick one |#
                                  | ---<>--- |#
                                  |   Alpha  |#
                                  |   Beta   |#
                                  |   Gamma  |#
                                  +----------+#
                                   ############
EOF2
run ja_JP.UTF-8 "$work/ascii"
run zh_CN.UTF-8 "$work/ascii"

# Café and Привет with each letter but the Latin ones in two cells (its low
# byte, then FFh): the box two cells wider than the Cyrillic word's 12.
printf '%32s+--------------+\n%32s|   Pick one   |#\n%32s| -----<>----- |#\n' '' '' '' >"$work/ambiguous"
printf '%32s|     Alpha    |#\n%32s|     Caf\351\377    |#\n' '' '' >>"$work/ambiguous"
printf '%32s| \037\377@\3778\3772\3775\377B\377 |#\n' '' >>"$work/ambiguous"
printf '%32s+--------------+#\n%33s################\n' '' '' >>"$work/ambiguous"
run ko_KR.UTF-8 "$work/ambiguous" "'Pick one' Alpha Café Привет"

# The double lines, each in one cell: ═ is 2550h, so P; ║ Q, ▒ 92h.
printf '%34sTPPPPPPPPPPW\n%34sQ Pick one Q\222\n' '' '' >"$work/unicode"
printf '%34sQ \000\000\000\253\273\000\000\000 Q\222\n' '' >>"$work/unicode"
for option in '  Alpha ' '  Beta  ' '  Gamma '; do
    printf '%34sQ %s Q\222\n' '' "$option" >>"$work/unicode"
done
printf '%34sZPPPPPPPPPP]\222\n%35s\222\222\222\222\222\222\222\222\222\222\222\222\n' '' '' >>"$work/unicode"
run en_US.UTF-8 "$work/unicode"
exit $failed
