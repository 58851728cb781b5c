#!/bin/sh
# Usage: check-install.sh <build directory>
# Installs under a temporary DESTDIR with prefix /usr and checks that exactly the
# program and the manual page arrive, the program executable.
set -e
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
found=$(cd "$dest" && find . -type f | sort | tr '\n' ' ')
expected="./usr/bin/zentavo ./usr/share/man/man1/zentavo.1 "
if [ "$found" != "$expected" ]; then
  echo "installed: $found"
  echo "expected:  $expected"
  exit 1
fi
test -x "$dest/usr/bin/zentavo"
"$dest/usr/bin/zentavo" --version
echo "ok"
