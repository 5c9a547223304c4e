#!/usr/bin/env bash
# Usage: check_deb.sh <build folder> <work folder> <version> [<cpack>]
# Builds the .deb with CPack into the work folder and checks what a Debian machine would
# get from it, without installing it: the control fields, the file list, and the
# launcher, AppStream file, icon and manual page as they would land on disk.
set -euo pipefail
export LC_ALL=C
build=$1
work=$2
version=$3
cpack=${4:-cpack}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }

arch=$(dpkg --print-architecture)
deb=$work/quizzle_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb") in $work: $(ls "$work")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quizzle ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ $(field Section) == education ]] || fail "Section is '$(field Section)'"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 2 ]] || fail "no extended description"
depends=$(field Depends)
depends_names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# The libraries dpkg-shlibdeps must have found, and the fonts and Qt translations it
# cannot see, and the SQLite driver plugin.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libqt6svg6 libqt6sql6 libqt6charts6 libqt6sql6-sqlite fonts-liberation qt6-translations-l10n; do
    grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed: $depends"
done
# The Wayland platform plugin is recommended, not required: X11 serves without it.
recommends_names=$(dpkg-deb -f "$deb" Recommends | sed 's/ *([^)]*)//g; s/, */\n/g')
grep -qxF qt6-wayland <<<"$recommends_names" || fail "Recommends lacks qt6-wayland"
grep -qxF qt6-wayland <<<"$depends_names" && fail "Depends names qt6-wayland: $depends"

# Exactly the files a user should get, with their modes: the manual page in English and in
# each language it is translated into (docs/quizzle.<language>.6).
translated_pages=$(for page in "$(dirname "$0")"/../../docs/quizzle.*.6; do
    language=${page##*/quizzle.}
    echo "-rw-r--r-- ./usr/share/man/${language%.6}/man6/quizzle.6.gz"
done)
expected=$(sort <<<"-rwxr-xr-x ./usr/bin/quizzle
-rw-r--r-- ./usr/lib/quizzle/libquizzle_chart.so
-rw-r--r-- ./usr/share/applications/org.quizzle.Quizzle.desktop
-rw-r--r-- ./usr/share/doc/quizzle/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/org.quizzle.Quizzle.svg
-rw-r--r-- ./usr/share/man/man6/quizzle.6.gz
$translated_pages
-rw-r--r-- ./usr/share/metainfo/org.quizzle.Quizzle.metainfo.xml")
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort)
[[ $actual == "$expected" ]] || fail "files differ from the expected list:
$(diff <(echo "$expected") <(echo "$actual"))"
dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -qv '^root/root$' && fail "files not owned by root"

# The files as they would be installed.
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/org.quizzle.Quizzle.desktop
metainfo=$root/usr/share/metainfo/org.quizzle.Quizzle.metainfo.xml
desktop-file-validate "$desktop" || fail "installed launcher does not validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "installed AppStream file does not validate"; }
file -b "$root/usr/bin/quizzle" | grep -q 'ELF.*stripped' || fail "program is no ELF file"
file -b "$root/usr/bin/quizzle" | grep -q 'not stripped' && fail "program is not stripped"

# The manual pages as man finds them: compressed as Debian wants them (best compression, no
# name or time stamp), readable without a warning, and with a NAME line for the index.
for manpage in "$root"/usr/share/man/man6/quizzle.6.gz "$root"/usr/share/man/*/man6/quizzle.6.gz; do
    gzinfo=$(file -b "$manpage")
    grep -q 'max compression' <<<"$gzinfo" || fail "$manpage not compressed with -9: $gzinfo"
    grep -qE 'was "|last modified' <<<"$gzinfo" && fail "$manpage keeps a name or time: $gzinfo"
    bash "$(dirname "$0")/../docs/check_manpage.sh" "$manpage" >/dev/null
done

# The launcher's program and icon, and the AppStream file's launcher, are in the package.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $root/usr/bin/$exec_name ]] || fail "Exec=$exec_name is not in /usr/bin"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg ]] ||
    fail "Icon=$icon_name has no hicolor icon"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f $root/usr/share/applications/$launchable ]] || fail "launchable $launchable is not there"

echo "OK: $(basename "$deb"): $(wc -l <<<"$actual") files; Depends: $depends"
