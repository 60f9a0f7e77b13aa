#!/bin/sh
# Each Debian package of the release files passes lintian without an error,
# installs with dpkg into a root of its own, whose program and manual page
# work there, and is removed again without a trace. The real system is never
# touched, so no root is needed.
#   debian_package.sh DIST_DIR SOURCE_DIR VERSION
dist=$1
source=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/usage.sh"
for tool in dpkg dpkg-deb; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=
fail() { echo "$*"; failures=$((failures + 1)); }

# How each architecture's program runs here.
runner() {
    case $1 in
        amd64) echo ;;
        arm64) command -v qemu-aarch64 >/dev/null && echo "qemu-aarch64 -L /usr/aarch64-linux-gnu" ;;
    esac
}

check_package() {  # check_package ARCH
    deb=$dist/pickmenu_${version}_$1.deb
    [ -f "$deb" ] || { skipped="$skipped $1"; echo "skipped: no $deb"; return; }
    for field in Package:pickmenu Section:utils Priority:optional Architecture:$1 Version:$version; do
        value=$(dpkg-deb --field "$deb" "${field%%:*}")
        [ "$value" = "${field#*:}" ] || fail "$1: ${field%%:*} is \"$value\", not \"${field#*:}\""
    done
    for field in Maintainer Description Installed-Size; do
        [ -n "$(dpkg-deb --field "$deb" $field)" ] || fail "$1: no $field"
    done
    # Linked to the system's C library and nothing else, as dpkg-shlibdeps found.
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "$depends" | grep -Eq '^libc6 \(>= [0-9.]+\)$' || fail "$1: Depends is \"$depends\", not libc6 alone"

    files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}')
    expected="-rwxr-xr-x root/root ./usr/bin/pickmenu
-rw-r--r-- root/root ./usr/share/doc/pickmenu/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/pickmenu/copyright
-rw-r--r-- root/root ./usr/share/doc/pickmenu/examples/menu.sh
-rw-r--r-- root/root ./usr/share/man/man1/pickmenu.1.gz"
    [ "$files" = "$expected" ] || fail "$1: the package holds
$files
instead of
$expected"

    if command -v lintian >/dev/null; then
        lintian --info --pedantic "$deb" > "$work/lintian-$1.txt" 2>&1
        grep -v 'running with root privileges' "$work/lintian-$1.txt" | sed "s/^/$1 lintian: /"
        grep -q '^E:' "$work/lintian-$1.txt" && fail "$1: lintian reports an error"
    else
        echo "skipped lintian: it is not installed"
        skipped="$skipped lintian"
    fi

    # A root with an empty package database of its own. The libraries that the
    # package depends on are the real system's, so their absence there is forced.
    root=$work/root-$1
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    in_root() {
        PATH=$PATH:/usr/sbin:/sbin dpkg --root="$root" --force-depends --force-not-root \
            --force-architecture --log=/dev/null "$@"
    }
    in_root --install "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "$1: dpkg --install failed"; return; }
    in_root --status pickmenu | grep -q '^Status: install ok installed' || fail "$1: dpkg does not count pickmenu as installed"

    if run=$(runner $1) && { [ -n "$run" ] || [ $1 = amd64 ]; }; then
        printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$run" "$root/usr/bin/pickmenu" > "$work/run-$1"
        chmod +x "$work/run-$1"
        check_usage "$work/run-$1"
    else
        echo "skipped running the $1 program: no qemu-aarch64 (qemu-user)"
        skipped="$skipped run-$1"
    fi

    gunzip -c "$root/usr/share/doc/pickmenu/copyright" > /dev/null 2>&1 &&
        fail "$1: the copyright file is compressed"
    grep -q '^License: Expat' "$root/usr/share/doc/pickmenu/copyright" || fail "$1: the copyright file names no licence"
    page=$work/pickmenu-$1.1
    gunzip -c "$root/usr/share/man/man1/pickmenu.1.gz" > "$page"
    cmp -s "$page" "$source/man/pickmenu.1" || fail "$1: the installed manual page is not man/pickmenu.1"
    # Rendered with every warning on: a warning is a fault in the page.
    if command -v man >/dev/null; then
        MANWIDTH=80 man --warnings -l "$page" > "$work/page.txt" 2> "$work/page.err"
        [ -s "$work/page.err" ] && fail "man warns about the manual page: $(cat "$work/page.err")"
        for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS KEYS 'EXIT STATUS' EXAMPLES 'PLATFORM NOTES'; do
            grep -q "^$section\$" "$work/page.txt" || fail "the rendered manual page has no $section"
        done
    else
        echo "skipped rendering the manual page: man is not installed"
        skipped="$skipped man"
    fi

    in_root --purge pickmenu > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "$1: dpkg --purge failed"; return; }
    left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o ! -type d -print)
    [ -z "$left" ] || fail "$1: files left after the package was removed: $left"
    in_root --status pickmenu 2>/dev/null | grep -q '^Status: install ok installed' &&
        fail "$1: dpkg still counts pickmenu as installed"
}

check_package amd64
check_package arm64
[ $failures -eq 0 ] || exit 1
[ -z "$skipped" ] || { echo "skipped:$skipped"; exit 77; }
