# Sourced by the scripts that install or package a build into a folder of their
# own (tests/packaging/*_test.sh, tools/bench/shipping_figures.sh), after they set
# $build to the build folder. It makes $work, a temporary folder removed at exit,
# and keeps the build's install_manifest.txt as it was: `cmake --install` and cpack
# write theirs over it, and `make uninstall` must still remove exactly what the
# last `make install` put in place.
work="$(mktemp -d)"
manifest="$build/install_manifest.txt"
if [ -f "$manifest" ]; then cp "$manifest" "$work/manifest.saved"; fi
cleanup() {
  rm -f "$manifest"
  if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT
