#!/bin/sh
# The release files of the dist target: each one there, named with the
# version and in SHA256SUMS; the tarballs' programs run; the archives hold
# the build's own files, byte for byte, the texts with the line ends of their
# platform; the DOS package is laid out as FreeDOS installs one, with 8.3
# names, a README written for DOS and its description's fields filled in;
# and every file comes out the same when made again from a copy of the
# source elsewhere, under another umask.
#   release_files.sh DIST_DIR BUILD_DIR SOURCE_DIR VERSION EPOCH PROGRAM...
# (VERSION and what follows as the dist target passes them on)
dist=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
shift 3
inputs="$*"
version=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/usage.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=
fail() { echo "$*"; failures=$((failures + 1)); }
same() {  # same FILE EXPECTED WHAT
    cmp -s "$1" "$2" || fail "$3 is not $2"
}
same_in_crlf() {  # same_in_crlf FILE EXPECTED WHAT: EXPECTED with CR LF line ends
    sed 's/$/\r/' "$2" > "$work/crlf"
    cmp -s "$1" "$work/crlf" || fail "$3 is not $2 with CR LF line ends"
}

expected="SHA256SUMS
pickmenu-$version-dos.zip
pickmenu-$version-linux-aarch64.tar.gz
pickmenu-$version-linux-x86_64.tar.gz
pickmenu-$version-windows-x86_64.zip
pickmenu_${version}_amd64.deb
pickmenu_${version}_arm64.deb"
present=$(cd "$dist" && ls | LC_ALL=C sort)
[ "$present" = "$expected" ] || fail "build/dist holds
$present
instead of
$expected"
summed=$(awk '{print $2}' "$dist/SHA256SUMS" | LC_ALL=C sort)
[ "$summed" = "$(echo "$expected" | grep -v SHA256SUMS)" ] || fail "SHA256SUMS covers
$summed"
(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "a checksum does not match"

# The tarballs: one folder named as the file, holding the static program,
# the manual page, the README and the licence.
linux_tarball() {  # linux_tarball ARCH PROGRAM [RUNNER...]
    arch=$1 program=$2
    shift 2
    name=pickmenu-$version-linux-$arch
    [ -f "$dist/$name.tar.gz" ] || return
    listed=$(tar tzf "$dist/$name.tar.gz" | LC_ALL=C sort)
    [ "$listed" = "$name/
$name/LICENSE
$name/README.md
$name/menu.sh
$name/pickmenu
$name/pickmenu.1" ] || fail "$name.tar.gz holds
$listed"
    tar xzf "$dist/$name.tar.gz" -C "$work"
    same "$work/$name/pickmenu" "$program" "$arch: the tarball's program"
    same "$work/$name/menu.sh" "$source/examples/menu.sh" "$arch: the tarball's example"
    [ -x "$work/$name/menu.sh" ] || fail "$arch: the tarball's example is not executable"
    same "$work/$name/LICENSE" "$source/LICENSE" "$arch: the tarball's licence"
    same "$work/$name/README.md" "$source/README.md" "$arch: the tarball's README"
    same "$work/$name/pickmenu.1" "$source/man/pickmenu.1" "$arch: the tarball's manual page"
    file "$work/$name/pickmenu" 2>/dev/null | grep -q 'statically linked' || fail "$arch: the program is not static"
    if [ $# -gt 0 ] && ! command -v "$1" >/dev/null; then
        echo "skipped running the $arch program: no $1"
        skipped="$skipped $arch"
        return
    fi
    printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$*" "$work/$name/pickmenu" > "$work/run-$arch"
    chmod +x "$work/run-$arch"
    check_usage "$work/run-$arch"
}
linux_tarball x86_64 "$build/musl/pickmenu"
linux_tarball aarch64 "$build/aarch64/pickmenu" qemu-aarch64

# A zip's names, and its files against the build's.
unzip_to() {  # unzip_to ZIP FOLDER: prints the sorted names
    mkdir -p "$2"
    (cd "$2" && cmake -E tar xf "$1") || echo "$1 does not unpack" >&2
    (cd "$2" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# The Windows zip: one folder named as the file, as in the tarballs; TIMED.BAT
# as timed.cmd, which the README calls for cmd.exe too.
name=pickmenu-$version-windows-x86_64
listed=$(unzip_to "$dist/$name.zip" "$work/windows")
[ "$listed" = "$name/LICENSE
$name/README.md
$name/menu.cmd
$name/pickmenu.exe
$name/timed.cmd" ] || fail "the Windows zip holds
$listed"
windows=$work/windows/$name
same "$windows/pickmenu.exe" "$build/win/pickmenu.exe" "the Windows zip's program"
same "$windows/menu.cmd" "$source/examples/menu.cmd" "the Windows zip's menu.cmd"
same "$windows/timed.cmd" "$source/examples/TIMED.BAT" "the Windows zip's timed.cmd"
same_in_crlf "$windows/LICENSE" "$source/LICENSE" "the Windows zip's licence"
same_in_crlf "$windows/README.md" "$source/README.md" "the Windows zip's README"

# The Debian packages' example, where Debian keeps examples.
for arch in amd64 arm64; do
    deb=$dist/pickmenu_${version}_$arch.deb
    [ -f "$deb" ] && command -v dpkg-deb >/dev/null || continue
    dpkg-deb -x "$deb" "$work/deb-$arch"
    same "$work/deb-$arch/usr/share/doc/pickmenu/examples/menu.sh" "$source/examples/menu.sh" \
        "the $arch package's example"
    dpkg-deb -f "$deb" Maintainer | grep -qi 'example\.' && fail "the $arch package's Maintainer is a placeholder"
done

zip=$dist/pickmenu-$version-dos.zip
dos=$work/dos
listed=$(unzip_to "$zip" "$dos")
[ "$listed" = "APPINFO/PICKMENU.LSM
BIN/PICKMENU.COM
DOC/PICKMENU/LICENSE.TXT
DOC/PICKMENU/MENU.BAT
DOC/PICKMENU/README.TXT
DOC/PICKMENU/TIMED.BAT" ] || fail "the DOS zip holds
$listed"
echo "$listed" | tr / '\n' | grep -Ev '^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$' | sed 's/^/not an 8.3 name: /'
echo "$listed" | tr / '\n' | grep -Evq '^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$' && fail "the DOS zip has a name that is not 8.3"
same "$dos/BIN/PICKMENU.COM" "$build/dos/PICKMENU.COM" "the DOS zip's program"
for example in MENU.BAT TIMED.BAT; do
    same "$dos/DOC/PICKMENU/$example" "$source/examples/$example" "the DOS zip's $example"
done
# DOS text: every line ended by CR LF; the licence line for line, no byte of
# UTF-8's multi-byte forms left where CP437 has the character.
licence=$dos/DOC/PICKMENU/LICENSE.TXT
[ "$(wc -l < "$licence")" -eq "$(wc -l < "$source/LICENSE")" ] || fail "LICENSE.TXT has not the lines of LICENSE"
for file in "$licence" "$dos/DOC/PICKMENU/README.TXT"; do
    [ "$(grep -c "$(printf '\r')\$" "$file")" -eq "$(wc -l < "$file")" ] || fail "$file has a line not ended by CR LF"
done
# The README for DOS: plain text in lines of at most 79 columns, with no
# control byte but the line ends, no Markdown table or fence, and nothing
# that code page 437 cannot show: the international example left out.
readme=$dos/DOC/PICKMENU/README.TXT
LC_ALL=C tr -d '\r' < "$readme" > "$work/readme"
LC_ALL=C awk 'length($0) > 79 { print "README.TXT line " NR " has " length($0) " columns"; bad = 1 }
    END { exit bad }' "$work/readme" || fail "README.TXT has lines longer than 79 columns"
LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$work/readme" && fail "README.TXT holds a control byte"
grep -Eq '^\|.*\|$|^```' "$work/readme" && fail "README.TXT holds Markdown tables or fences"
grep -q '10 40 1 14' "$work/readme" && fail "README.TXT holds the international example"
for wanted in 'PICKMENU 12 40 1 7 "Main menu" Letters Sums Games' 'On DOS the screen is written' \
              'PICKMENU_TIMEOUT'; do
    grep -qF "$wanted" "$work/readme" || fail "README.TXT lacks: $wanted"
done
lsm=$dos/APPINFO/PICKMENU.LSM
tr -d '\r' < "$lsm" > "$work/lsm"
head -n 1 "$work/lsm" | grep -qx 'Begin3' || fail "the LSM does not begin with Begin3"
tail -n 1 "$work/lsm" | grep -qx 'End' || fail "the LSM does not end with End"
for field in Title Version Entered-date Description Summary Keywords Author Maintained-by \
             Primary-site Original-site Platforms Copying-policy; do
    grep -Eq "^$field: +[^ ]" "$work/lsm" || fail "the LSM's $field is missing or empty"
done
grep -Eq "^Version: +$version\$" "$work/lsm" || fail "the LSM's Version is not $version"
grep -Eq '^Entered-date: +[0-9]{4}-[0-9]{2}-[0-9]{2}$' "$work/lsm" || fail "the LSM's Entered-date is not a date"
grep -Eq '^Platforms: .*386' "$work/lsm" || fail "the LSM's Platforms do not name the 386 the program needs"
grep -Eiq '^(Author|Maintained-by|Primary-site|Original-site):.*example\.' "$work/lsm" &&
    fail "the LSM names a placeholder domain"

# Made again from a copy of the source in another place, under another umask:
# every file the same, byte for byte.
again=$work/again
mkdir -p "$again/source"
cp -R "$source/README.md" "$source/LICENSE" "$source/man" "$source/examples" "$source/tools" "$again/source/"
# shellcheck disable=SC2086 # the inputs are words
(umask 077 && sh "$again/source/tools/make_release_files.sh" "$again/source" "$again/dist" $inputs >/dev/null) ||
    fail "the release files were not made again"
for file in $(cd "$dist" && ls); do
    cmp -s "$dist/$file" "$again/dist/$file" || fail "$file comes out otherwise when made again elsewhere"
done

[ $failures -eq 0 ] || exit 1
[ -z "$skipped" ] || { echo "skipped:$skipped"; exit 77; }
