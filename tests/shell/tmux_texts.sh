#!/bin/sh
# Texts whose cells terminals count in their own way, as tmux shows them:
# hexagrams in two cells, and the joiners never sent, so that tmux puts no
# character into the cell before it. Every row has its frame where the
# program drew it, also after the bar has passed a joiner at a text's end.
#   tmux_texts.sh PICKMENU SOURCE_DIR
pickmenu=$1
source=$2
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }
. "$source/tools/tmux.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT

zwj=$(printf '\342\200\215')
cat >"$work/menu.sh" <<EOF
'$pickmenu' 12 40 1 14 '䷀䷁ Yi' '👩${zwj}💻👩${zwj}💻' 'ශ්${zwj}රී' 'abcdef${zwj}' '㉈㉏䷿'
echo \$? >'$work/code'
sleep 60
EOF
cat >"$work/expected" <<'EOF'
                                  ╔══════════╗
                                  ║  ䷀䷁ Yi ║▒
                                  ║ ───«»─── ║▒
                                  ║ 👩💻👩💻 ║▒
                                  ║    ශ්රී    ║▒
                                  ║  abcdef  ║▒
                                  ║  ㉈㉏䷿  ║▒
                                  ╚══════════╝▒
                                   ▒▒▒▒▒▒▒▒▒▒▒▒
EOF

# End, then Up twice: the bar passes the joiner at the end of "abcdef".
tmux_use_menu "sh '$work/menu.sh'" "End Up Up Enter" "$work/code" || exit 1
# The box stays when the program ends: rows 8 to 16 of the screen.
code=$(cat "$work/code")
[ "$code" = 2 ] || echo "End, Up, Up and Enter gave exit code $code, not 2"
tmux_rows_are 8 16 "$work/expected" && [ "$code" = 2 ]
