#!/bin/sh
# The release files of the dist target: each one there, named with the
# version and in SHA256SUMS; the tarballs' programs run; the zips hold the
# build's own files, byte for byte; the DOS package is laid out as FreeDOS
# installs one, with 8.3 names and its description's fields filled in.
#   release_files.sh DIST_DIR BUILD_DIR SOURCE_DIR VERSION
dist=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
version=$4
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
$name/pickmenu
$name/pickmenu.1" ] || fail "$name.tar.gz holds
$listed"
    tar xzf "$dist/$name.tar.gz" -C "$work"
    same "$work/$name/pickmenu" "$program" "$arch: the tarball's program"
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

zip=$dist/pickmenu-$version-windows-x86_64.zip
listed=$(unzip_to "$zip" "$work/windows")
[ "$listed" = "LICENSE
README.md
menu.cmd
pickmenu.exe" ] || fail "the Windows zip holds
$listed"
same "$work/windows/pickmenu.exe" "$build/win/pickmenu.exe" "the Windows zip's program"
same "$work/windows/menu.cmd" "$source/examples/menu.cmd" "the Windows zip's example"
same "$work/windows/LICENSE" "$source/LICENSE" "the Windows zip's licence"
same "$work/windows/README.md" "$source/README.md" "the Windows zip's README"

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
# DOS text: every line ended by CR LF, as many lines as the original, no
# byte of UTF-8's multi-byte forms left where CP437 has the character.
for text in README:README.md LICENSE:LICENSE; do
    file=$dos/DOC/PICKMENU/${text%%:*}.TXT
    original=$source/${text#*:}
    [ "$(wc -l < "$file")" -eq "$(wc -l < "$original")" ] || fail "${text%%:*}.TXT has not the lines of ${text#*:}"
    [ "$(grep -c "$(printf '\r')\$" "$file")" -eq "$(wc -l < "$original")" ] || fail "${text%%:*}.TXT has a line not ended by CR LF"
done
grep -q "$(printf '\342\225\224')" "$dos/DOC/PICKMENU/README.TXT" && fail "README.TXT still holds UTF-8"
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

[ $failures -eq 0 ] || exit 1
[ -z "$skipped" ] || { echo "skipped:$skipped"; exit 77; }
