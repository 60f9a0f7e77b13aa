#!/bin/sh
# Makes the release files and their SHA256SUMS in DIST; called by the build's
# `dist` target with what the build made. A program that was not built (its
# compiler missing) leaves its files out, said so.
#
#   make_release_files.sh SOURCE DIST VERSION EPOCH \
#       LINUX_X86_64 DEB_AMD64 LINUX_AARCH64 DEB_ARM64 WINDOWS_EXE DOS_COM \
#       MACOS_ARM64 MACOS_X86_64
set -e
source=$1 dist=$2 version=$3 epoch=$4
linux_x86_64=$5 deb_amd64=$6 linux_aarch64=$7 deb_arm64=$8 windows_exe=$9
shift 9
dos_com=$1 macos_arm64=$2 macos_x86_64=$3
# The project has no address of its own yet: its name and licence stand in,
# and Debian, which wants an address, gets one in the reserved domain that
# says it reaches no one.
project="the pickmenu project (MIT licence)"
maintainer="$project <pickmenu@pickmenu.invalid>"

# The archives keep the modes of what they hold, whatever the caller's umask.
umask 022
rm -rf "$dist"
mkdir -p "$dist"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every file dated by the last commit, so that the same tree makes the same bytes.
export SOURCE_DATE_EPOCH=$epoch
day=$(date -u -d "@$epoch" +%Y-%m-%d)

# Lines ended by CR LF, as DOS and Windows editors read them.
crlf_text() {
    sed 's/$/\r/'
}

# DOS text: the PC's own characters, lines ended by CR LF.
dos_text() {
    iconv -f UTF-8 -t CP437//TRANSLIT | crlf_text
}

# The README as a DOS text (tools/dos_readme.awk): each of its blocks in the
# PC's characters, where the code page has them all; the others left out.
dos_readme() {
    mkdir -p "$work/readme"
    LC_ALL=C awk -f "$source/tools/dos_readme.awk" "$source/README.md" |
        LC_ALL=C awk -v dir="$work/readme" '/^\f$/ { n++; next } { print > (dir "/" n + 0) }'
    for block in $(ls "$work/readme" | LC_ALL=C sort -n); do
        iconv -f UTF-8 -t CP437 < "$work/readme/$block" 2>/dev/null > "$work/block" &&
            cat "$work/block"
    done | cat -s | crlf_text
}

present() {
    [ -f "$1" ] && return 0
    echo "not made: $2 (no $1)"
    return 1
}

# A folder as a reproducible archive: sorted, owned by root, dated by the commit.
pack_tar() {  # pack_tar FOLDER_PARENT FOLDER ARCHIVE
    tar -C "$1" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" -cf - "$2" |
        gzip -9n > "$3"
}
pack_zip() {  # pack_zip FOLDER ARCHIVE: the folder's contents at the archive's top
    find "$1" -exec touch -h -d "@$epoch" {} +
    (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort > "$work/zip-list" &&
        TZ=UTC cmake -E tar cf "$2" --format=zip --files-from="$work/zip-list")
}

posix_tarball() {  # posix_tarball PROGRAM PLATFORM-ARCH
    present "$1" "the $2 tarball" || return 0
    name=pickmenu-$version-$2
    mkdir -p "$work/$name"
    install -m 755 "$1" "$work/$name/pickmenu"
    install -m 755 "$source/examples/menu.sh" "$work/$name/"
    install -m 644 "$source/man/pickmenu.1" "$source/README.md" "$source/LICENSE" "$work/$name/"
    pack_tar "$work" "$name" "$dist/$name.tar.gz"
}

# The copyright file in Debian's machine-readable form, over LICENSE.
debian_copyright() {
    printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'
    printf 'Upstream-Name: pickmenu\n\nFiles: *\n'
    printf 'Copyright: %s\n' "$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")"
    printf 'License: Expat\n'
    sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./; s/^/ /'
}

debian_package() {  # debian_package PROGRAM ARCH
    present "$1" "the $2 Debian package" || return 0
    root=$work/deb-$2
    doc=$root/usr/share/doc/pickmenu
    mkdir -p "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/man/man1" "$doc/examples"
    install -m 755 "$1" "$root/usr/bin/pickmenu"
    install -m 644 "$source/examples/menu.sh" "$doc/examples/"
    # What Debian's own packaging strips besides the symbols.
    case $2 in
        amd64) strip=strip ;;
        arm64) strip=aarch64-linux-gnu-strip ;;
    esac
    $strip --remove-section=.comment --remove-section=.note "$root/usr/bin/pickmenu"
    gzip -9n < "$source/man/pickmenu.1" > "$root/usr/share/man/man1/pickmenu.1.gz"
    debian_copyright > "$doc/copyright"
    {
        printf 'pickmenu (%s) unstable; urgency=medium\n\n' "$version"
        printf '  * Release %s.\n\n' "$version"
        printf ' -- %s  %s\n' "$maintainer" "$(date -u -R -d "@$epoch")"
    } | gzip -9n > "$doc/changelog.gz"
    chmod 644 "$root/usr/share/man/man1/pickmenu.1.gz" "$doc/copyright" "$doc/changelog.gz"

    # dpkg-shlibdeps names the C library's package; it reads the package
    # names from a debian/control, and finds a cross library where told.
    mkdir -p "$work/shlibs-$2/debian"
    printf 'Source: pickmenu\n\nPackage: pickmenu\nArchitecture: any\n' > "$work/shlibs-$2/debian/control"
    case $2 in
        amd64) libraries= ;;
        arm64) libraries=-l/usr/aarch64-linux-gnu/lib ;;
    esac
    depends=$(cd "$work/shlibs-$2" && dpkg-shlibdeps $libraries -O -e "$root/usr/bin/pickmenu" 2>"$work/shlibs-$2.err") ||
        { cat "$work/shlibs-$2.err"; exit 1; }
    # The cross library's package stands for the target's own C library.
    depends=$(printf '%s\n' "${depends#shlibs:Depends=}" | sed 's/-arm64-cross//g; s/:arm64//g')

    (cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) > "$root/DEBIAN/md5sums"
    chmod 644 "$root/DEBIAN/md5sums"
    cat > "$root/DEBIAN/control" <<CONTROL
Package: pickmenu
Version: $version
Architecture: $2
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Section: utils
Priority: optional
Description: pop-up menu for shell scripts that answers with its exit code
 pickmenu draws a framed box with a shadow at a given spot of the terminal,
 lets the user pick one of 2 to 10 options with the keyboard and hands the
 choice back as the exit code, for scripts to branch on.
CONTROL
    find "$root" -exec touch -h -d "@$epoch" {} +
    dpkg-deb --root-owner-group -Zxz --build "$root" "$dist/pickmenu_${version}_$2.deb" >/dev/null
}

# One folder named as the file, as in the tarballs. TIMED.BAT serves cmd.exe
# as it is; the texts get the line ends of Windows.
windows_zip() {
    present "$windows_exe" "the Windows zip" || return 0
    name=pickmenu-$version-windows-x86_64
    folder=$work/windows/$name
    mkdir -p "$folder"
    install -m 644 "$windows_exe" "$source/examples/menu.cmd" "$folder/"
    install -m 644 "$source/examples/TIMED.BAT" "$folder/timed.cmd"
    crlf_text < "$source/README.md" > "$folder/README.md"
    crlf_text < "$source/LICENSE" > "$folder/LICENSE"
    pack_zip "$work/windows" "$dist/$name.zip"
}

# As FreeDOS installs a package: the program in BIN, its documents in
# DOC\PICKMENU as DOS text, the description in APPINFO; 8.3 names.
dos_zip() {
    present "$dos_com" "the DOS zip" || return 0
    folder=$work/dos
    mkdir -p "$folder/BIN" "$folder/DOC/PICKMENU" "$folder/APPINFO"
    install -m 644 "$dos_com" "$folder/BIN/PICKMENU.COM"
    install -m 644 "$source/examples/MENU.BAT" "$source/examples/TIMED.BAT" "$folder/DOC/PICKMENU/"
    dos_readme > "$folder/DOC/PICKMENU/README.TXT"
    dos_text < "$source/LICENSE" > "$folder/DOC/PICKMENU/LICENSE.TXT"
    dos_text > "$folder/APPINFO/PICKMENU.LSM" <<LSM
Begin3
Title:          PICKMENU
Version:        $version
Entered-date:   $day
Description:    Pop-up menu for batch files; the choice comes back as ERRORLEVEL
Summary:        A framed menu of 2 to 10 options at a given spot of the screen, picked with the keyboard
Keywords:       menu, batch, errorlevel, choice
Author:         $project
Maintained-by:  $project
Primary-site:   the pickmenu project's release files, pickmenu-$version-dos.zip
Original-site:  the pickmenu project's release files, pickmenu-$version-dos.zip
Platforms:      DOS 2.0 and later on a 386 or later, FreeDOS
Copying-policy: MIT
End
LSM
    pack_zip "$folder" "$dist/pickmenu-$version-dos.zip"
}

posix_tarball "$linux_x86_64" linux-x86_64
posix_tarball "$linux_aarch64" linux-aarch64
posix_tarball "$macos_arm64" macos-arm64
posix_tarball "$macos_x86_64" macos-x86_64
debian_package "$deb_amd64" amd64
debian_package "$deb_arm64" arm64
windows_zip
dos_zip
(cd "$dist" && sha256sum -- * > SHA256SUMS)
ls -l "$dist"
