#!/bin/sh
# Usage: test-makefile.sh
# What the Makefile would run (make -n: nothing is run) for a build folder given by
# an absolute path and configured already: `make test` configures it again with the
# CMAKE_ARGS given, `make run` starts the program there, `make clean` removes it.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(mktemp -d) || exit 1
trap 'rm -rf "$build"' EXIT
: >"$build/CMakeCache.txt"
failed=0
# expect TARGET LINE [VARIABLE=VALUE...]: the line is among the commands of make TARGET.
expect() {
  target=$1
  line=$2
  shift 2
  out=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -n -C "$here" "$target" BUILD="$build" "$@" 2>&1)
  if ! printf '%s\n' "$out" | grep -qxF -- "$line"; then
    printf 'make %s %s: no line\n  %s\nin:\n%s\n' "$target" "$*" "$line" "$out"
    failed=1
  fi
}
expect test "cmake -S . -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTAVO_WERROR=ON" \
  CMAKE_ARGS=-DZENTAVO_WERROR=ON
expect run "$build/zentavo"
expect clean "rm -rf $build build-asan build-fuzz build-package zentavo_*.deb" \
  SANITIZE_BUILD=build-asan FUZZ_BUILD=build-fuzz PACKAGE_BUILD=build-package
[ "$failed" = 0 ] && echo ok
exit "$failed"
