#!/bin/sh
# Usage: test-check-packages.sh
# check-packages.sh where dpkg and apt-get are not on the PATH: with the build's
# tools and libraries there it passes quietly (for xvfb too, where Xvfb is
# installed: a command not named as its package); without tmux and the pkg-config
# modules it names them and the Debian line that installs them, and fails. As a
# normal user, packages after --root-only are not asked for.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for tool in sh id cmake c++ make pkg-config tmux groff; do
  path=$(command -v "$tool") || { echo "skipped: $tool is not installed"; exit 77; }
  ln -s "$path" "$bin/$tool"
done
packages="cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base"
check() {
  env -u CXX PATH="$bin" sh "$here/check-packages.sh" "$@" >"$bin/out" 2>&1
}

if ! check $packages --root-only zentavo-no-such-package || [ -s "$bin/out" ]; then
  echo "with everything there:"
  cat "$bin/out"
  exit 1
fi

# A package whose command is not named as the package: xvfb's Xvfb.
if path=$(command -v Xvfb); then
  ln -s "$path" "$bin/Xvfb"
  if ! check xvfb || [ -s "$bin/out" ]; then
    echo "with Xvfb there:"
    cat "$bin/out"
    exit 1
  fi
fi

rm "$bin/tmux"
mkdir "$bin/no-modules"
if PKG_CONFIG_LIBDIR="$bin/no-modules" check $packages; then
  echo "passed without tmux and the pkg-config modules"
  exit 1
fi
for line in "  ncursesw (pkg-config module ncursesw)" "  GoogleTest (pkg-config module gtest)" "  tmux" \
  "On Debian they come with: sudo apt-get install -y libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux"; do
  grep -qxF "$line" "$bin/out" || { echo "no line \"$line\" in:"; cat "$bin/out"; exit 1; }
done
if grep -q "CMake\|compiler\|groff" "$bin/out"; then
  echo "names what is there:"
  cat "$bin/out"
  exit 1
fi

# A normal user with dpkg: the root-only package is not asked for.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1; then
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
elif [ "$(id -u)" != 0 ]; then
  as_user=""
else
  as_user=skip
fi
if [ "$as_user" != skip ]; then
  if ! $as_user sh "$here/check-packages.sh" cmake --root-only zentavo-no-such-package >"$bin/out" 2>&1 ||
    [ -s "$bin/out" ]; then
    echo "as a normal user, with a root-only package missing:"
    cat "$bin/out"
    exit 1
  fi
fi
echo "ok"
