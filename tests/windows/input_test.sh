#!/bin/bash
# Where keys come from: console key events as a keyboard, an input method, a
# paste or a character map bring them (put into the console's input ahead of
# the program by push_keys), and a redirected standard input, read as DOS
# reads it.
source "$(dirname "$0")/harness.sh" "$1"
source "$(dirname "$0")/console.sh"

# Key events as push_keys takes them: virtual key, scan code, character, repeats.
down=28,50,0,1
enter=D,1C,D,1
escape=1B,1,1B,1

# Alt held while keypad 5 and 0 are pressed and released (left Alt 2h,
# NumLock 20h), then Alt released with the character 50 ('2').
alt_50_held="12,38,0,1,22 65,4C,0,1,22 -65,4C,0,1,22 60,52,0,1,22 -60,52,0,1,22"
alt_50="$alt_50_held -12,38,32,1,20"

# The glyphs of code page 437's control bytes 01h-1Fh and 7Fh, typed.
glyphs=()
for character in 263A 263B 2665 2666 2663 2660 2022 25D8 25CB 25D9 2642 2640 266A 266B 263C \
    25BA 25C4 2195 203C B6 A7 25AC 21A8 2191 2193 2192 2190 221F 2194 25B2 25BC 2302; do
    glyphs+=("0,0,$character,1")
done

# name # events # exit code # option under the bar at the end
cases=(
    "typed arrow glyph of 1Bh is no Escape#$down 0,0,2190,1 $enter#2#2"
    "typed note glyph of 0Dh is no Enter#$down 0,0,266A,1 $down $enter#3#3"
    "every control byte's glyph does nothing#$down ${glyphs[*]} $down $enter#3#3"
    "control characters from an input method do nothing#$down E7,0,1B,1 E7,0,D,1 E7,0,8,1 $enter#2#2"
    "a typed digit still selects#0,0,32,1 $enter#3#3"
    "Enter from its key#$down $enter#2#2"
    "Escape from its key#$down $escape#255#2"
    "input method's event with F3's scan code does nothing#E5,3D,0,1 $down $enter#2#2"
    "input method's event with End's scan code does nothing#E5,4F,0,1 $enter#1#1"
    "packet with Down's scan code does nothing#E7,50,0,1 $enter#1#1"
    "Up by its virtual key, whatever the scan code#26,0,0,1 $enter#3#3"
    "PgDn and Home by their virtual keys#22,0,0,1 24,0,0,1 $down $enter#2#2"
    "Alt and keypad 5, 0: the character on Alt's release selects#$alt_50 $enter#3#3"
    "keypad digits while Alt is held do nothing#$alt_50_held $enter#1#1"
    "repeat count 0 is one Down#28,50,0,0 $enter#2#2"
    "33 repeats of Down are 33 Downs#28,50,0,21 $enter#1#1"
    "1000 repeats of Down are 1000 Downs#28,50,0,3E8 $enter#2#2"
)

for entry in "${cases[@]}"; do
    IFS='#' read -r name events code bar <<<"$entry"
    run_case "$name" "" "push_keys $events & $menu"
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar)" "$bar"
done

# Standard input from a file or a pipe: its bytes are the keys, 0 and a scan
# code for an extended key, and at its end the menu gives up at once (well
# before its five minutes), drawn as the keys left it.
inputs=$work/inputs
mkdir -p "$inputs"
printf '\r' >"$inputs/cr.txt"
printf '\0\x50\r' >"$inputs/down_enter.txt"
printf '\0\x50' >"$inputs/down.txt"
: >"$inputs/empty.txt"
printf '\n\0\x4f\0' >"$inputs/lf_end_cut.txt"
printf '\rafter\r\n' >"$inputs/cr_after.txt"
dir=$(windows_path "$inputs")
batch_lines '@echo off' "$menu" 'set code=%errorlevel%' 'set /p rest=' \
    "> \"$dir\\rest.txt\" echo [%rest%]" 'exit /b %code%' >"$inputs/rest.cmd"

# name # command # exit code # option under the bar at the end
redirections=(
    "a file with one CR#$menu < \"$dir\\cr.txt\"#1#1"
    "Down and Enter from a file#$menu < \"$dir\\down_enter.txt\"#2#2"
    "a file that ends after Down#$menu < \"$dir\\down.txt\"#0#2"
    "an empty file#$menu < \"$dir\\empty.txt\"#0#1"
    "LF is no Enter; a key cut off by the end is none#$menu < \"$dir\\lf_end_cut.txt\"#0#3"
    "a pipe#echo 2| $menu#3#3"
    "a pipe at its end#type \"$dir\\empty.txt\" | $menu#0#1"
)

for entry in "${redirections[@]}"; do
    IFS='#' read -r name command code bar <<<"$entry"
    run_case "$name" "" "$command"
    check_exit_code "$code"
    check "option under the bar" "$(options_under_bar)" "$bar"
    check "title drawn" "$(cells text 10 35 10)" " Pick one "
done

# The console's own keys are not read while standard input is redirected.
run_case "console keys wait" "" "push_keys $enter & $menu < \"$dir\\down.txt\""
check_exit_code 0
check "option under the bar" "$(options_under_bar)" 2

# One byte is read at a time: what follows the choice stays for the next reader.
run_case "the rest of the input stays" "" "call \"$dir\\rest.cmd\" < \"$dir\\cr_after.txt\""
check_exit_code 1
check "what the next reader got" "$(tr -d '\r' <"$inputs/rest.txt" 2>/dev/null)" "[after]"

report
