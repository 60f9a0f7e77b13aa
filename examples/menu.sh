#!/bin/sh
# A menu in a shell script. pickmenu answers with its exit code; like a batch
# file testing ERRORLEVEL, the script tests the highest code first.
# PICKMENU may name the program if it is not on the PATH.

printf '\033[H\033[2J'    # a clear screen under the box
"${PICKMENU:-pickmenu}" 12 40 1 14 "Main menu" Letters Sums Games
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
