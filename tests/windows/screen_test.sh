#!/bin/bash
# The box on the console, its glyphs and colours, over what the screen shows.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"
source "$(dirname "$0")/terminal_colours.sh"

# check_picture FILE FIRST_ROW COL ROWS...: rows from FIRST_ROW, COL on,
# where '.' is the row's letter, which shows where the box left the screen
# as it was.
check_picture() {
    local file=$1 row=$2 col=$3 expected letter
    shift 3
    for expected in "$@"; do
        letter=$(row_letter "$row")
        expected=${expected//./$letter}
        check "$file row $row" "$(cells "$file" "$row" "$col" "${#expected}")" "$expected"
        row=$((row + 1))
    done
}

# worked_picture NAME: the worked picture NAME of tests/data/pictures.txt as
# lines: its command line, then its top row and left column, then its rows.
worked_picture() {
    local line found=
    while IFS= read -r line; do
        if [ -n "$found" ]; then
            [ -z "$line" ] && break
            echo "$line"
        elif [ "${line%% |*}" = "$1" ]; then
            found=1
            IFS='|' read -r _ command place _ <<<"$line"
            echo "${command# }" | sed 's/ *$//'
            echo $place
        fi
    done <"$(dirname "$0")/../data/pictures.txt"
}

# check_worked_picture FILE NAME: the worked picture NAME in FILE, with one
# row above and below and two columns either side that the box leaves as
# they were; rows and columns past 255 wrap, and what lies off the 80 by 25
# screen is passed over. '~' and the margin show the row's letter.
check_worked_picture() {
    local file=$1 lines=() top left i k row col glyph width runs
    mapfile -t lines < <(worked_picture "$2")
    read -r top left <<<"${lines[1]}"
    local rows=("${lines[@]:2}")
    width=${#rows[0]}
    for ((i = -1; i <= ${#rows[@]}; i++)); do
        row=$(((top + i) & 0xFF))
        [ "$row" -lt 25 ] || continue
        local text=
        [ "$i" -ge 0 ] && [ "$i" -lt "${#rows[@]}" ] && text=${rows[$i]}
        # The expected row, run by run of columns that are on the screen.
        local start=-1 expected=
        for ((k = -2; k < width + 2; k++)); do
            col=$(((left + k) & 0xFF))
            glyph=${text:k:1}
            [ "$k" -lt 0 ] && glyph=
            [ -z "$glyph" ] || [ "$glyph" = "~" ] && glyph=.
            if [ "$col" -ge 80 ] || { [ "$start" -ge 0 ] && [ "$col" -ne $((start + ${#expected})) ]; }; then
                [ "$start" -ge 0 ] && check_picture "$file" "$row" "$start" "$expected"
                start=-1 expected=
                [ "$col" -ge 80 ] && continue
            fi
            [ "$start" -lt 0 ] && start=$col
            expected+=$glyph
        done
        [ "$start" -ge 0 ] && check_picture "$file" "$row" "$start" "$expected"
    done
}

typical=$(worked_picture Typical | head -n 1)
run_case "typical run" "Pick one" "pickmenu $typical" Down Enter
check_exit_code 2
check_worked_picture screen.first Typical
check_worked_picture screen Typical
check_worked_picture text Typical
# In the buffer: the box in 1E, the bar (0xE1) moved on to Beta.
check "attributes of the top border" "$(attributes 9 34 13)" "$(repeated 1E 12)07"
check "attributes of Alpha's row" "$(attributes 12 34 13)" "$(repeated 1E 13)"
check "attributes of Beta's row" "$(attributes 13 34 13)" "1E$(repeated E1 10)1E1E"
check "attributes of the shadow row" "$(attributes 16 34 13)" "07$(repeated 1E 12)"
check "attributes left of the box" "$(attributes 12 33 1)" "07"
# As the terminal shows it, before the keys and after.
check "colours of the top border" "$(shown_colours colours.first 9 34 12)" \
    "$(expected_terminal_colours 1E 12)"
check "colours of the first bar" "$(shown_colours colours.first 12 34 12)" \
    "$(expected_terminal_colours 1E 1) $(expected_terminal_colours E1 10) $(expected_terminal_colours 1E 1)"
check "colours of Alpha's row at the end" "$(shown_colours colours 12 34 12)" \
    "$(expected_terminal_colours 1E 12)"
check "colours of the last bar" "$(shown_colours colours 13 35 10)" \
    "$(expected_terminal_colours E1 10)"
# While waiting the cursor is on Alpha's first letter; at the end top-left.
check "cursor on the terminal while waiting" "$(cat "$case_dir/cursor.first")" "38 12"
check "cursor in the buffer" "$(buffer_cursor)" "0 0"
check "cursor on the terminal" "$(cat "$case_dir/cursor")" "0 0"
check_input_mode_given_back

# With NO_COLOR the box is in the console's own colours (07 here) and the bar
# in them swapped; the bar still moves.
run_case "no colour" "Pick one" "set \"NO_COLOR=1\" & pickmenu $typical" Down Enter
check_exit_code 2
check_worked_picture text Typical
check "attributes of the top border without colour" "$(attributes 9 34 13)" "$(repeated 07 13)"
check "attributes of Alpha's row without colour" "$(attributes 12 34 13)" "$(repeated 07 13)"
check "attributes of Beta's row without colour" "$(attributes 13 34 13)" \
    "07$(repeated 70 10)0707"

# Both colours the same: with NO_COLOR the bar still shows, swapped.
run_case "no colour, both colours the same" "Pick one" \
    "set \"NO_COLOR=1\" & pickmenu 12 40 7 7 \"Pick one\" Alpha Beta Gamma" Down Enter
check_exit_code 2
check "attributes of Alpha's row, both colours the same" "$(attributes 12 34 13)" "$(repeated 07 13)"
check "attributes of Beta's row, both colours the same" "$(attributes 13 34 13)" \
    "07$(repeated 70 10)0707"

# The top rows lie at 254 and 255, off the screen: rows 0 to 4 show the rest.
# The bar on row 1 swaps what it finds, the letters' 07 included.
run_case "box past the top" "A" "pickmenu $(worked_picture TopOnRow254 | head -n 1)" Enter
check_exit_code 1
check_worked_picture text TopOnRow254
check "attributes of the bar past the top" "$(attributes 1 37 7)" "077070E1707007"
check "attributes of the separator row" "$(attributes 0 38 5)" "071E1E1E07"

# The left border lies at column 255, off the screen.
run_case "box past the left edge" "Go" "pickmenu $(worked_picture LeftBorderOnColumn255 | head -n 1)" \
    Escape
check_exit_code 255
check_worked_picture text LeftBorderOnColumn255

# A glyph beyond ASCII goes through the bar's read and write unchanged.
run_case "text beyond ASCII" "Caf" "pickmenu 12 40 1 14 Menu Caf$(printf '\x82') Th$(printf '\x82')" Down Enter
check_exit_code 2
check "first option after the bar left it" "$(cells text 12 37 5)" " Café"
check "second option under the bar" "$(cells text 13 38 5)" " Thé "
check "its attributes" "$(attributes 13 37 6)" "$(repeated E1 6)"

# Texts in other scripts: the Cyrillic one in a cell a letter, the Japanese
# one in two cells a character, leading and trailing as the console keeps
# them, and the bar over both halves.
# cmd reads a batch file in the console's code page, so the texts come in
# through the environment, which wine takes in UTF-8.
export PICKMENU_TITLE=Выбор PICKMENU_CYRILLIC=Привет PICKMENU_JAPANESE=日本語
run_case "texts in other scripts" "ok" \
    'pickmenu 12 40 1 14 %PICKMENU_TITLE% %PICKMENU_CYRILLIC% %PICKMENU_JAPANESE% ok' Down Enter
check_exit_code 2
check "title" "$(cells text 10 36 8)" "  Выбор "
check "Cyrillic option" "$(cells text 12 36 8)" " Привет "
check "Japanese option in the buffer" "$(cells text 13 36 8)" " 日日本本語語 "
check "Cyrillic option on the terminal" "$(cells screen 12 36 8)" " Привет "
# Wine's console passes on only the first wide character of the row to the
# terminal it runs in, so that row is checked in the buffer alone.
check "the bar over both halves" "$(attributes 13 35 10)" "1E$(repeated E1 8)1E"
check "the row the bar left" "$(attributes 12 35 10)" "$(repeated 1E 10)"

# An accent written after its letter is composed with it where it has a
# composed form, and left out where it has none; the joiner and direction
# controls take no cell and noncharacters show as '?', as on POSIX.
export PICKMENU_NFD=$'cafe\u0301' PICKMENU_RING=$'A\u030A' PICKMENU_THAI=$'\u0E17\u0E35\u0E48'
export PICKMENU_CONTROLS=$'a\u202Eb\u200D\uFFFEc\u2067'
run_case "accents composed" "ok" \
    'pickmenu 12 40 1 14 Menu %PICKMENU_NFD% %PICKMENU_RING% %PICKMENU_THAI% %PICKMENU_CONTROLS% ok' \
    Down Enter
check_exit_code 2
check "decomposed accent composed" "$(cells text 11 37 6)" " café "
check "ring composed" "$(cells text 12 37 6)" "   Å  "
check "combining characters without a composed form left out" "$(cells text 13 37 6)" "   ท  "
check "controls left out, noncharacter as ?" "$(cells text 14 37 6)" " ab?c "
check "the frame after them" "$(cells text 14 36 8)" "║ ab?c ║"

report
