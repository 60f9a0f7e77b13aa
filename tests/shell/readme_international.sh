#!/bin/sh
# The README's international example is what the program shows in tmux: the
# same rows, each character in its cells, and the choice as the exit code.
#   readme_international.sh PICKMENU SOURCE_DIR
pickmenu=$1
source=$2
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }
. "$source/tools/tmux.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT

readme=$source/README.md
arguments=$(sed -n 's/^    pickmenu \(10 40 .*\)$/\1/p' "$readme")
[ -n "$arguments" ] || { echo "no international example in the README"; exit 1; }
# The fenced rows after the command, placed where the box stands: column 30.
awk -v args="$arguments" '
    $0 == "    pickmenu " args { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { sub(/ +$/, ""); printf "%30s%s\n", "", $0 }
' "$readme" >"$work/expected"

tmux_use_menu "$pickmenu $arguments; echo \$? >$work/code; sleep 60" "Down Enter" "$work/code" ||
    exit 1
# The box stays when the program ends: rows 6 to 14 of the screen.
failures=0
tmux_rows_are 6 14 "$work/expected" || failures=1
if [ "$(cat "$work/code")" != 2 ]; then
    echo "Down and Enter gave exit code $(cat "$work/code"), not 2"
    failures=1
fi
exit $failures
