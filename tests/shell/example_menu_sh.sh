#!/bin/sh
# examples/menu.sh takes the branch of each exit code, and does so with the
# installed program in a real terminal.
#   example_menu_sh.sh CMAKE BUILD_DIR SOURCE_DIR
cmake=$1
build=$2
source=$3
script=$source/examples/menu.sh
. "$source/tools/tmux.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
failures=0
clear_screen=$(printf '\033[H\033[2J')

# expect_output FILE MESSAGE: the script cleared the screen and said MESSAGE.
expect_output() {
    if [ "$(cat "$1")" != "$clear_screen$2" ]; then
        echo "expected \"$2\", got:"; cat -v "$1"; echo
        failures=$((failures + 1))
    fi
}

# Every code, through a stand-in that exits with it: 0 and 254 cannot be had
# from the real program in a test of reasonable length.
printf '#!/bin/sh\nexit $CODE\n' > "$work/stand-in"
chmod +x "$work/stand-in"
while read -r code message; do
    CODE=$code PICKMENU=$work/stand-in TERM=xterm ACCESSIBLE= sh "$script" > "$work/out"
    expect_output "$work/out" "$message"
done <<'CASES'
255 Cancelled.
254 pickmenu was called wrongly.
3 Games chosen.
2 Sums chosen.
1 Letters chosen.
0 Nobody chose within five minutes.
CASES

# Where the menu comes as lines, the script clears nothing.
while read -r environment clears; do
    env CODE=2 PICKMENU=$work/stand-in TERM=xterm ACCESSIBLE= $environment sh "$script" > "$work/out"
    if [ "$clears" = yes ]; then
        expect_output "$work/out" "Sums chosen."
    elif [ "$(cat "$work/out")" != "Sums chosen." ]; then
        echo "with $environment the script wrote:"; cat -v "$work/out"; echo
        failures=$((failures + 1))
    fi
done <<'CASES'
ACCESSIBLE=1 no
ACCESSIBLE=True no
TERM=dumb no
ACCESSIBLE=0 yes
ACCESSIBLE=FALSE yes
ACCESSIBLE=No yes
ACCESSIBLE=OFF yes
CASES

if ! command -v tmux >/dev/null; then
    echo "skipped the runs in a terminal: tmux is not installed"
    [ $failures -eq 0 ] && exit 77 || exit 1
fi

"$cmake" --install "$build" --prefix "$work/usr" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
for installed in bin/pickmenu share/man/man1/pickmenu.1 share/doc/pickmenu/LICENSE; do
    [ -f "$work/usr/$installed" ] || { echo "cmake --install did not put $installed in place"; exit 1; }
done

# Keys typed into the menu, and the branch that the script must take.
while IFS=: read -r keys message; do
    rm -f "$work/out" "$work/err" "$work/ended"
    tmux_use_menu "PATH='$work/usr/bin':\$PATH sh '$script' > '$work/out' 2> '$work/err'; echo \$? > '$work/ended'" \
        "$keys" "$work/ended" || exit 1
    expect_output "$work/out" "$message"
    if [ -s "$work/err" ]; then
        echo "with $keys the script wrote on standard error:"; cat "$work/err"
        failures=$((failures + 1))
    fi
done <<'CASES'
Enter:Letters chosen.
Down Enter:Sums chosen.
Up Enter:Games chosen.
F3:Games chosen.
Escape:Cancelled.
CASES

[ $failures -eq 0 ]
