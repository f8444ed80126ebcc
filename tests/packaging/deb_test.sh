#!/bin/bash
# The Debian package as `make deb` makes it: named amud_VERSION_ARCH.deb for this
# machine's architecture, holding exactly the files of installed_files.txt under
# /usr with stripped programs, a maintainer of our own, and dependencies that
# dpkg-shlibdeps found on the libraries the programs link; its changelog's latest
# entry is this version, and lintian finds no error and no warning in it.
# Usage: deb_test.sh BUILD_DIR VERSION
set -uo pipefail
build="$1"
version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../lib/kept_manifest.sh"
failures=0
fail() { echo "deb_test: $*" >&2; failures=$((failures + 1)); }

arch="$(dpkg --print-architecture)"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
deb="$work/out/amud_${version}_${arch}.deb"
[ -f "$deb" ] || { fail "no $(basename "$deb"); cpack made: $(ls "$work/out")"; exit 1; }

grep -v '^#' "$here/installed_files.txt" | sed 's|^|usr/|' | sort >"$work/expected"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" >"$work/contents.diff" || { cat "$work/contents.diff" >&2; fail "the package's files differ from installed_files.txt"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = amud ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
[ "$(field Maintainer)" = "Amud team <amud@example.org>" ] || fail "Maintainer is '$(field Maintainer)'"
depends="$(field Depends)"
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libpango-1.0-0 libpangocairo-1.0-0 libfontconfig1 libicu72 libnova-0.16-0; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done
# Only libraries: no build tools or -dev packages.
echo "$depends" | grep -qE -- '-dev|cmake|gcc( |,|$)' && fail "Depends names build packages: $depends"

mkdir "$work/tree"
dpkg-deb --extract "$deb" "$work/tree"
for program in amud amud-sim amud-content-check; do
  file -b "$work/tree/usr/bin/$program" | grep -q 'not stripped' && fail "$program is packaged with its symbols"
done
[ "$(printf 'key back\n' | "$work/tree/usr/bin/amud-sim")" = "$(printf 'enter 1\nenter 4')" ] || fail "the packaged amud-sim does not run"

# The changelog's latest entry is the version packaged.
latest="$(gzip -dc "$work/tree/usr/share/doc/amud/changelog.gz" 2>/dev/null | head -n 1)"
[ "$latest" = "amud ($version) unstable; urgency=medium" ] || fail "the changelog's latest entry is '$latest', not $version"

# lintian, the Debian archive's own check; scripts/setup installs it.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
    || { grep -v '^running with root' "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
else
  fail "lintian is not installed (scripts/setup installs it)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "deb_test: $(basename "$deb") holds the install's files"
