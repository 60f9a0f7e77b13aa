#!/bin/sh
# The README's picture is what the program really shows: drawn again from
# the program's screen, it must come out as the one in the repository.
#   readme_picture.sh BUILD_DIR SOURCE_DIR
build=$1
source=$2
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }
new=$(mktemp -d)
trap 'rm -rf "$new"' EXIT

sh "$source/tools/screenshot" "$build" "$new/menu.svg" || exit 1
if ! cmp -s "$source/docs/menu.svg" "$new/menu.svg"; then
    echo "docs/menu.svg is not what the program shows now:"
    diff "$source/docs/menu.svg" "$new/menu.svg"
    echo "If the change is meant, run: tools/screenshot $build docs/menu.svg"
    exit 1
fi
