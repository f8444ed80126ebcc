#!/bin/bash
# An install into a temporary DESTDIR, as `make install` does it: every file of
# installed_files.txt is there under the prefix and nothing else is; the
# installed programs run (the app in a window, from its installed module); the
# desktop entry, the AppStream record and the manual pages pass their validators
# without a finding; the icons have their sizes; and `uninstall` removes exactly
# the installed files, leaving a file of another program's beside them. The
# build's own install manifest is kept.
# Usage: install_test.sh BUILD_DIR VERSION
set -uo pipefail
build="$1"
version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../lib/kept_manifest.sh"
failures=0
fail() { echo "install_test: $*" >&2; failures=$((failures + 1)); }

dest="$work/dest"
prefix=/opt/amud-test
mkdir -p "$dest$prefix/share/applications"
echo "[Desktop Entry]" >"$dest$prefix/share/applications/other.desktop"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; exit 1; }
root="$dest$prefix"

# The tree: exactly the listed files, plus the other program's.
grep -v '^#' "$here/installed_files.txt" | sort >"$work/expected"
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | grep -v '^share/applications/other.desktop$' | sort) >"$work/actual"
diff -u "$work/expected" "$work/actual" >"$work/tree.diff" || { cat "$work/tree.diff" >&2; fail "the installed tree differs from installed_files.txt"; }

# The programs run from where they were installed.
[ "$(env -u DISPLAY "$root/bin/amud" --version | head -n1)" = "amud (Amud) $version" ] || fail "installed amud does not report $version"
[ "$(printf 'key back\n' | "$root/bin/amud-sim")" = "$(printf 'enter 1\nenter 4')" ] || fail "installed amud-sim does not run"
"$root/bin/amud-content-check" >/dev/null || fail "installed amud-content-check finds problems"
for program in amud amud-sim amud-content-check; do
  file -b "$root/bin/$program" | grep -q 'not stripped' && fail "$program is installed with its symbols"
done
# The installed launcher finds the installed app's module: on a display of its
# own, it paints the first page.
xvfb-run -a -s "-nolisten tcp" sh -c '
  AMUD_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$1" 2>"$2" & pid=$!
  for _ in $(seq 200); do grep -q "first page painted" "$2" || ! kill -0 $pid 2>/dev/null && break; sleep 0.1; done
  kill $pid 2>/dev/null' sh "$root/bin/amud" "$work/window.err"
grep -q "first page painted" "$work/window.err" || fail "the installed amud paints no first page: $(cat "$work/window.err")"

# The desktop entry: valid, named in both languages, and its icon is installed.
desktop="$root/share/applications/org.example.amud.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)"; [ -z "$out" ] || fail "desktop-file-validate: $out"
for line in 'Name=عمود' 'Name\[en\]=Amud' 'Exec=amud' 'Icon=org.example.amud' 'Keywords=' 'Keywords\[en\]=' 'Comment=' 'Categories='; do
  grep -q "^$line" "$desktop" || fail "the desktop entry lacks ${line//\\/}"
done

# The AppStream record: no finding at all, even pedantic, with its id, launchable,
# both languages, the screenshot's address and the version of this build.
metainfo="$root/share/metainfo/org.example.amud.metainfo.xml"
out="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "appstreamcli validate exits $status: $out"
echo "$out" | grep -E '^[EWIP]: ' && fail "appstreamcli validate has findings"
for pattern in '<id>org.example.amud</id>' '<launchable type="desktop-id">org.example.amud.desktop</launchable>' \
  '<summary xml:lang="fa">' '<p xml:lang="fa">' '<content_rating type="oars-1.1"' \
  'https://amud.example.org/screenshots/main-menu.png' "<release version=\"$version\""; do
  grep -qF "$pattern" "$metainfo" || fail "the AppStream record lacks $pattern"
done

# The screenshot is a full-size shot of the main menu.
file -b "$root/share/doc/amud/screenshots/main-menu.png" | grep -q 'PNG image data, 960 x 1600' \
  || fail "the screenshot is not a 960 x 1600 PNG: $(file -b "$root/share/doc/amud/screenshots/main-menu.png")"

# Icons: each PNG at its own size.
for size in 48 64 128 256; do
  file -b "$root/share/icons/hicolor/${size}x${size}/apps/org.example.amud.png" | grep -q "PNG image data, $size x $size" \
    || fail "the ${size} px icon is not ${size} x ${size}"
done

# Manual pages: no warning from groff or man, the version of this build, and
# amud-sim's page documents every event and output line of its script language.
for page in amud amud-sim amud-content-check; do
  gz="$root/share/man/man1/$page.1.gz"
  out="$(zcat "$gz" | groff -ww -man -z -Tutf8 2>&1)"; [ -z "$out" ] || fail "groff -ww on $page(1): $out"
  out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --nh --nj --warnings -l "$gz" 2>&1 >"$work/$page.txt")"; [ -z "$out" ] || fail "man -l $page(1): $out"
  grep -q "Amud $version" "$work/$page.txt" || fail "$page(1) does not carry version $version"
  grep -q -- '--version' "$work/$page.txt" || fail "$page(1) does not document --version"
done
for word in 'tick \[N\]' 'tap NAME' 'press NAME' '^ *release$' 'swipe D' 'key K' '^ *state$' 'shot FILE.png \[SCALE\]' 'where NAME' \
  'enter N' 'sound silence' 'sound create SLOT ASSET' 'sound start SLOT MS' 'trace TEXT' '^ *quit( |$)' 'miss NAME' 'at NAME X Y' \
  'page N' 'show PATH' '@F playing' '@F held'; do
  grep -qE -- "$word" "$work/amud-sim.txt" || fail "amud-sim(1) does not document '$word'"
done
grep -q -- '--json' "$work/amud-content-check.txt" || fail "amud-content-check(1) does not document --json"

# Uninstall: every installed file goes, the other program's file stays.
DESTDIR="$dest" cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "uninstall failed"; }
left="$(cd "$dest" && find . -type f -o -type l)"
[ "$left" = "./opt/amud-test/share/applications/other.desktop" ] || fail "after uninstall the tree holds: $left"

[ "$failures" -eq 0 ] || exit 1
echo "install_test: the install and the uninstall are as listed"
