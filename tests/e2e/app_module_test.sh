#!/bin/bash
# The launcher finds the app's module from its own file, at ../libexec/amud/ beside
# it: started through a link from another folder, and from another working
# directory, it still loads it, paints the first page and gives the window its
# icon. A copy of it whose module is missing, is not a shared object, or has no
# entry point says which file and why on standard error and exits non-zero,
# instead of running a window with nothing in it.
# Usage: app_module_test.sh AMUD
set -euo pipefail
amud="$(realpath "$1")"
test_name=app_module_test
source "$(dirname "$0")/../lib/real_window.sh"
start_display

# Through a link, from elsewhere: the first page is painted, from the real module.
mkdir -p "$work/links" "$work/elsewhere"
ln -s "$amud" "$work/links/amud"
(cd "$work/elsewhere" && AMUD_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$work/links/amud" 2>"$work/linked.err") &
app_pid=$!
for _ in $(seq 100); do grep -q "first page painted" "$work/linked.err" 2>/dev/null && break; sleep 0.1; done
grep -q "first frame presented" "$work/linked.err" || fail "no plain first frame through a link: $(cat "$work/linked.err")"
grep -q "first page painted" "$work/linked.err" || fail "no first page through a link: $(cat "$work/linked.err")"
# The icon is set once the first page is painted: 128 × 128, drawn from the artwork.
wid="$(xdotool search --name 'Amud$' | head -n1)"
icon=""
for _ in $(seq 50); do
  icon="$(xprop -id "$wid" -notype 32c _NET_WM_ICON 2>/dev/null | head -c 200 || true)"
  echo "$icon" | grep -q '= 128, 128,' && break
  sleep 0.1
done
echo "$icon" | grep -q '= 128, 128,' || fail "the window has no 128 x 128 icon: ${icon:-no _NET_WM_ICON}"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

# A copy of the launcher with a broken module: case name, how the module is made, what the error says.
gcc_s="$(ldd "$amud" | awk '/libgcc_s/ { print $3 }')"
[ -f "$gcc_s" ] || fail "no libgcc_s to stand in for a module without the entry point"
cases=(
  "missing|:|cannot load the app's module"
  "not a shared object|echo 'not a module' >MODULE|cannot load the app's module"
  "no entry point|cp $gcc_s MODULE|has no entry point amud_run_app"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name make expected <<<"$case"
  dir="$work/${name// /_}"
  mkdir -p "$dir/bin" "$dir/libexec/amud"
  cp "$amud" "$dir/bin/amud"
  module="$dir/libexec/amud/amud-app.so"
  eval "${make//MODULE/\"$module\"}"
  status=0
  SDL_AUDIODRIVER=dummy timeout 20 "$dir/bin/amud" >/dev/null 2>"$dir/err" || status=$?
  [ "$status" -ne 0 ] || fail "$name: the launcher exits 0"
  [ "$status" -ne 124 ] || fail "$name: the launcher kept running"
  grep -qF "$expected" "$dir/err" || fail "$name: the error does not say '$expected': $(cat "$dir/err")"
  grep -qF "$module" "$dir/err" || fail "$name: the error does not name $module: $(cat "$dir/err")"
done
echo "app_module_test: the module is found through a link; missing, broken and entry-less modules are refused"
