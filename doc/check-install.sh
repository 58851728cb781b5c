#!/bin/sh
# Usage: check-install.sh <build directory>
# Installs under a temporary DESTDIR with prefix /usr and checks that exactly the
# program, the manual page and the shells' completions arrive, the program
# executable; under prefix /usr/local zsh's completion goes to its site folder.
set -e
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
found=$(cd "$dest" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./usr/bin/zentavo ./usr/share/bash-completion/completions/zentavo \
./usr/share/fish/vendor_completions.d/zentavo.fish ./usr/share/man/man1/zentavo.1 \
./usr/share/zsh/vendor-completions/_zentavo "
if [ "$found" != "$expected" ]; then
  echo "installed: $found"
  echo "expected:  $expected"
  exit 1
fi
test -x "$dest/usr/bin/zentavo"
"$dest/usr/bin/zentavo" --version
rm -rf "${dest:?}"/usr
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
test -f "$dest/usr/local/share/zsh/site-functions/_zentavo"
echo "ok"
