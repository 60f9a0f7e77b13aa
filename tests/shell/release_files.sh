#!/bin/sh
# The release files of the dist target: each one there, named with the
# version and in SHA256SUMS; the Linux tarballs' programs run, the macOS
# ones are Mach-O programs for their processor, the arm64 one signed as
# macOS requires, linked to nothing but the C library; the archives hold the
# build's own files, byte for byte, the texts with the line ends of their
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
pickmenu-$version-macos-arm64.tar.gz
pickmenu-$version-macos-x86_64.tar.gz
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

# The tarballs: one folder named as the file, holding the program, the
# manual page, the example, the README and the licence.
unpack_tarball() {  # unpack_tarball PLATFORM-ARCH PROGRAM: fails where it is not so
    name=pickmenu-$version-$1
    [ -f "$dist/$name.tar.gz" ] || return 1
    listed=$(tar tzf "$dist/$name.tar.gz" | LC_ALL=C sort)
    [ "$listed" = "$name/
$name/LICENSE
$name/README.md
$name/menu.sh
$name/pickmenu
$name/pickmenu.1" ] || fail "$name.tar.gz holds
$listed"
    tar xzf "$dist/$name.tar.gz" -C "$work"
    same "$work/$name/pickmenu" "$2" "$1: the tarball's program"
    same "$work/$name/menu.sh" "$source/examples/menu.sh" "$1: the tarball's example"
    [ -x "$work/$name/menu.sh" ] || fail "$1: the tarball's example is not executable"
    same "$work/$name/LICENSE" "$source/LICENSE" "$1: the tarball's licence"
    same "$work/$name/README.md" "$source/README.md" "$1: the tarball's README"
    same "$work/$name/pickmenu.1" "$source/man/pickmenu.1" "$1: the tarball's manual page"
}

linux_tarball() {  # linux_tarball ARCH PROGRAM [RUNNER...]
    arch=$1
    unpack_tarball "linux-$arch" "$2" || return
    shift 2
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
linux_tarball aarch64 "$build/aarch64-musl/pickmenu" qemu-aarch64

# A big-endian 32-bit number of FILE at OFFSET, as a code signature holds them.
be32() {  # be32 FILE OFFSET
    printf '%d' "0x$(od -An -tx1 -j "$2" -N 4 "$1" | tr -d ' \n')"
}

# An ad-hoc signature as Apple's linker writes one, which macOS on arm64
# requires of every program: a code directory of SHA-256 page hashes over
# the file up to the signature, each hash the page's.
check_signature() {  # check_signature PROGRAM OFFSET
    program=$1 blob=$2
    [ "$(be32 "$program" "$blob")" -eq $((0xfade0cc0)) ] || { fail "macos-arm64: no signature blob"; return; }
    count=$(be32 "$program" $((blob + 8)))
    directory=
    i=0
    while [ $i -lt "$count" ]; do
        [ "$(be32 "$program" $((blob + 12 + 8 * i)))" -eq 0 ] &&
            directory=$((blob + $(be32 "$program" $((blob + 16 + 8 * i)))))
        i=$((i + 1))
    done
    [ -n "$directory" ] && [ "$(be32 "$program" "$directory")" -eq $((0xfade0c02)) ] ||
        { fail "macos-arm64: the signature has no code directory"; return; }
    [ $(($(be32 "$program" $((directory + 12))) & 2)) -eq 2 ] || fail "macos-arm64: the signature is not ad hoc"
    hashes=$((directory + $(be32 "$program" $((directory + 16)))))
    slots=$(be32 "$program" $((directory + 28)))
    limit=$(be32 "$program" $((directory + 32)))
    # hash size, hash type (2: SHA-256), platform, log2 of the page size
    set -- $(od -An -tu1 -j $((directory + 36)) -N 4 "$program")
    [ "$1" -eq 32 ] && [ "$2" -eq 2 ] || { fail "macos-arm64: the page hashes are not SHA-256"; return; }
    page=$((1 << $4))
    [ "$limit" -eq "$blob" ] || fail "macos-arm64: the signature covers $limit bytes, not the $blob before it"
    [ "$slots" -eq $(((limit + page - 1) / page)) ] || fail "macos-arm64: $slots page hashes for $limit bytes"
    i=0
    while [ $i -lt "$slots" ]; do
        size=$((limit - i * page < page ? limit - i * page : page))
        actual=$(tail -c +$((i * page + 1)) "$program" | head -c $size | sha256sum | cut -c1-64)
        signed=$(od -An -tx1 -j $((hashes + 32 * i)) -N 32 "$program" | tr -d ' \n')
        [ "$actual" = "$signed" ] || { fail "macos-arm64: page $i does not match its signed hash"; return; }
        i=$((i + 1))
    done
}

# The Mac programs, built and linked here but not run: their Mach-O header
# and load commands read with llvm-objdump.
macos_tarball() {  # macos_tarball ARCH CPU PROGRAM
    arch=$1 cpu=$2
    unpack_tarball "macos-$arch" "$3" || return
    if ! command -v llvm-objdump >/dev/null; then
        echo "skipped reading the $arch Mac program: no llvm-objdump (llvm)"
        skipped="$skipped macos-$arch"
        return
    fi
    program=$work/$name/pickmenu
    llvm-objdump --macho --private-header "$program" > "$work/header-$arch"
    grep -Eq "^ *MH_MAGIC_64 +$cpu +[A-Z0-9_]+ +0x[0-9a-f]+ +EXECUTE " "$work/header-$arch" ||
        fail "macos-$arch: not a 64-bit $cpu Mach-O program: $(tail -n 1 "$work/header-$arch")"
    llvm-objdump --macho --dylibs-used "$program" | tail -n +2 | sed 's/^[[:space:]]*//; s/ (.*//' > "$work/dylibs-$arch"
    [ "$(cat "$work/dylibs-$arch")" = /usr/lib/libSystem.B.dylib ] ||
        fail "macos-$arch: links $(tr '\n' ' ' < "$work/dylibs-$arch") instead of libSystem alone"
    llvm-objdump --macho --private-headers "$program" > "$work/commands-$arch"
    grep -Eq '^ *minos 11\.0$' "$work/commands-$arch" || fail "macos-$arch: not built for macOS 11.0 and later"
    signature=$(awk '/cmd LC_CODE_SIGNATURE/ { found = 1 } found && $1 == "dataoff" { print $2; exit }' "$work/commands-$arch")
    if [ "$arch" = arm64 ]; then
        [ -n "$signature" ] || { fail "macos-arm64: the program is not signed"; return; }
        check_signature "$program" "$signature"
    fi
}
macos_tarball arm64 ARM64 "$build/macos-arm64/pickmenu"
macos_tarball x86_64 X86_64 "$build/macos-x86_64/pickmenu"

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
