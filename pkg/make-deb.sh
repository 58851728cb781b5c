#!/bin/sh
# Usage: make-deb.sh <build directory> <output directory>
# Builds zentavo_<version>_<arch>.deb in <output directory> from the program of
# <build directory> and prints its path: the program (stripped) and its manual
# page installed under /usr, the copyright file and the changelog, and the
# dependencies dpkg-shlibdeps finds from the libraries the program links.
set -eu
umask 022
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps reads debian/control and looks for the package's DEBIAN folder
# above the files.
stage=$work/debian/zentavo

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
latest=$(dpkg-parsechangelog -l "$here/changelog" -S Version)
if [ "$version" != "$latest" ]; then
  echo "make-deb.sh: the program is version $version, pkg/changelog's latest entry $latest" >&2
  exit 1
fi
maintainer=$(dpkg-parsechangelog -l "$here/changelog" -S Maintainer)
arch=$(dpkg --print-architecture)

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/zentavo"
gzip -9n "$stage/usr/share/man/man1/zentavo.1"
doc=$stage/usr/share/doc/zentavo
mkdir -p "$doc"
cp "$here/copyright" "$doc/copyright"
gzip -9nc "$here/changelog" >"$doc/changelog.gz"
chmod 644 "$doc/copyright" "$doc/changelog.gz"

mkdir "$stage/DEBIAN"
printf 'Source: zentavo\n\nPackage: zentavo\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O debian/zentavo/usr/bin/zentavo | sed -n 's/^shlibs:Depends=//p')
if [ -z "$depends" ]; then
  echo "make-deb.sh: dpkg-shlibdeps found no dependencies" >&2
  exit 1
fi
size=$(du -s -k --apparent-size --exclude=DEBIAN "$stage" | cut -f1)

(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
cat >"$stage/DEBIAN/control" <<EOF
Package: zentavo
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $size
Depends: $depends
Suggests: cups-client
Section: math
Priority: optional
Description: full-screen financial calculator for the terminal
 Zentavo II is a keyboard-driven calculator that fills an 80 x 25 text
 screen. It computes loans (payment, term, rate or present value, with a
 yearly amortization schedule that can be printed or saved as a report),
 investments, annuities, investments with withdrawals, net present value
 and internal rate of return. A pop-up calendar and a printing desk
 calculator are at hand on every screen.
 .
 Printing goes to the system print queue through lp (cups-client).
EOF

deb=$out/zentavo_${version}_${arch}.deb
dpkg-deb --root-owner-group --build "$stage" "$deb" >/dev/null
echo "$deb"
