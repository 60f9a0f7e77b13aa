#!/bin/sh
# cpack makes a Debian package that dpkg installs into a root of its own,
# whose program and manual page work there, and that dpkg removes again
# without a trace. The real system is never touched.
#   debian_package.sh CPACK BUILD_DIR SOURCE_DIR
cpack=$1
build=$2
source=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/usage.sh"
for tool in dpkg dpkg-deb; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

(cd "$build" && "$cpack" -G DEB -B "$work/package") > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
set -- "$work"/package/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "cpack made no single .deb:"; ls "$work/package"; exit 1; }
deb=$1

for field in Package:pickmenu Section:utils Priority:optional; do
    value=$(dpkg-deb --field "$deb" "${field%%:*}")
    [ "$value" = "${field#*:}" ] || fail "${field%%:*} is \"$value\", not \"${field#*:}\""
done
for field in Version Maintainer Description; do
    [ -n "$(dpkg-deb --field "$deb" $field)" ] || fail "no $field"
done
if ! readelf -l "$build/pickmenu" | grep -q INTERP; then
    [ -z "$(dpkg-deb --field "$deb" Depends)" ] || fail "a static program depends on nothing"
else
    dpkg-deb --field "$deb" Depends | grep -q 'libc6' || fail "Depends does not name libc6"
fi

files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}')
expected="-rwxr-xr-x root/root ./usr/bin/pickmenu
-rw-r--r-- root/root ./usr/share/man/man1/pickmenu.1"
[ "$files" = "$expected" ] || fail "the package holds
$files
instead of
$expected"

# A root with an empty package database of its own. The libraries that the
# package depends on are the real system's, so their absence there is forced.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_in_root() { PATH=$PATH:/usr/sbin:/sbin dpkg --root="$root" --force-depends --force-not-root --log=/dev/null "$@"; }

dpkg_in_root --install "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
dpkg_in_root --status pickmenu | grep -q '^Status: install ok installed' || fail "dpkg does not count pickmenu as installed"

check_usage "$root/usr/bin/pickmenu"

page=$root/usr/share/man/man1/pickmenu.1
cmp -s "$page" "$source/man/pickmenu.1" || fail "the installed manual page is not man/pickmenu.1"
# Rendered with every warning on: a warning is a fault in the page.
if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -l "$page" > "$work/page.txt" 2> "$work/page.err"
    renderer=man
elif command -v groff >/dev/null; then
    groff -man -Tutf8 -ww -P-cbou "$page" > "$work/page.txt" 2> "$work/page.err"
    renderer=groff
else
    renderer=
    echo "skipped rendering the manual page: neither man nor groff is installed"
fi
if [ -n "$renderer" ]; then
    [ -s "$work/page.err" ] && fail "$renderer warns about the manual page: $(cat "$work/page.err")"
    for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS KEYS 'EXIT STATUS' EXAMPLES 'PLATFORM NOTES'; do
        grep -q "^$section\$" "$work/page.txt" || fail "the rendered manual page has no $section"
    done
fi

dpkg_in_root --purge pickmenu > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o ! -type d -print)
[ -z "$left" ] || fail "files left after the package was removed: $left"
dpkg_in_root --status pickmenu 2>/dev/null | grep -q '^Status: install ok installed' &&
    fail "dpkg still counts pickmenu as installed"

[ $failures -eq 0 ] || exit 1
[ -n "$renderer" ] || exit 77
