#!/bin/sh
# A menu in a shell script. pickmenu answers with its exit code; like a batch
# file testing ERRORLEVEL, the script tests the highest code first.
# PICKMENU may name the program if it is not on the PATH.

# With ACCESSIBLE set (to anything but 0, false, no or off), and on a
# terminal that cannot place its cursor (TERM=dumb), pickmenu writes the
# options as numbered lines for a screen reader and reads a typed number:
# the screen is then left as it is.
accessible=$(printf '%s' "${ACCESSIBLE:-0}" | tr 'A-Z' 'a-z')
if [ "$accessible" = 0 ] || [ "$accessible" = false ] || [ "$accessible" = no ] ||
    [ "$accessible" = off ]; then
    [ "${TERM:-}" = dumb ] || printf '\033[H\033[2J'    # a clear screen under the box
fi
"${PICKMENU:-pickmenu}" 12 40 1 7 "Main menu" Letters Sums Games
choice=$?

if [ $choice -ge 255 ]; then
    echo "Cancelled."
elif [ $choice -ge 254 ]; then
    echo "pickmenu was called wrongly."
elif [ $choice -ge 3 ]; then
    echo "Games chosen."
elif [ $choice -ge 2 ]; then
    echo "Sums chosen."
elif [ $choice -ge 1 ]; then
    echo "Letters chosen."
else
    echo "Nobody chose within five minutes."
fi
