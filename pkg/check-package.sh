#!/bin/sh
# Usage: check-package.sh contents|install <build directory>
# Builds the Debian package of the program in <build directory> with make-deb.sh
# in a temporary directory and checks it:
#   contents  its files, their modes and its control fields;
#   install   (root only) dpkg -i, the installed program, manual page and bash
#             completion, dpkg -r, and nothing of it left. The machine is left as
#             it was: the test is skipped where any file of the package is there
#             already, and one run at a time holds the lock. dpkg waits for its own
#             lock while another dpkg or apt holds it; the test is skipped when
#             that lasts 5 minutes.
# Exit status 77 means skipped.
set -eu
mode=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian dpkg-dev)"
    exit 77
  fi
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
files="./usr/bin/zentavo ./usr/share/bash-completion/completions/zentavo ./usr/share/doc/zentavo/changelog.gz ./usr/share/doc/zentavo/copyright ./usr/share/fish/vendor_completions.d/zentavo.fish ./usr/share/man/man1/zentavo.1.gz ./usr/share/zsh/vendor-completions/_zentavo"

fail() {
  echo "$*"
  exit 1
}

check_contents() {
  deb=$1
  [ "$(basename "$deb")" = "zentavo_${version}_${arch}.deb" ] || fail "file name $deb"
  listing=$(dpkg-deb -c "$deb")
  found=$(echo "$listing" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort | tr '\n' ' ')
  [ "$found" = "$files " ] || fail "files: $found
expected: $files"
  while read -r modes owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path belongs to $owner"
    case $path in
      */) want=drwxr-xr-x ;;
      ./usr/bin/zentavo) want=-rwxr-xr-x ;;
      *) want=-rw-r--r-- ;;
    esac
    [ "$modes" = "$want" ] || fail "$path has modes $modes, expected $want"
  done <<EOF
$listing
EOF
  for field in Package:zentavo Version:$version Architecture:$arch Section:math Priority:optional; do
    value=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$value" = "${field#*:}" ] || fail "${field%%:*}: $value, expected ${field#*:}"
  done
  dpkg-deb -f "$deb" Maintainer | grep -q '^[^<]* <[^@>]*@[^>]*>$' || fail "no maintainer"
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libc6 libncursesw6 libstdc++6; do
    echo "$depends" | grep -q "\\b$library (>= " || fail "Depends: $depends (no $library)"
  done
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no long description"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zentavo/copyright >"$work/copyright"
  head -n 1 "$work/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
  grep -qx 'License: GPL-3+' "$work/copyright" || fail "copyright names no licence"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zentavo/changelog.gz | gzip -dc |
    head -n 1 | grep -q "^zentavo ($version) " || fail "changelog does not start at $version"
}

check_install() {
  deb=$1
  # One installing run at a time on this machine (a build and a sanitizer build,
  # or two worktrees, may test at once): the lock is on the folder the program is
  # installed in, so no lock file is left behind.
  exec 9</usr/bin
  flock -w 300 9 || fail "another package test has held the lock on /usr/bin for 5 minutes"
  status=$(dpkg-query -W -f='${Status}' zentavo 2>/dev/null || true)
  case $status in
    "" | *not-installed) ;;
    *) echo "skipped: a zentavo package is on this machine already ($status)"; exit 77 ;;
  esac
  for path in $files; do
    if [ -e "${path#.}" ]; then
      echo "skipped: ${path#.} is there already (an own installation?); this test installs and removes the package"
      exit 77
    fi
  done
  if page=$(man -w zentavo 2>/dev/null); then
    echo "skipped: man finds a zentavo page already ($page); this test installs and removes the package"
    exit 77
  fi
  # dpkg waits while another dpkg or apt holds its lock (another worktree's
  # apt-get); one that stays held skips the test rather than fail it.
  trap '"$here/dpkg-waiting.sh" --purge zentavo >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
  # Also where the machine's dpkg configuration leaves out manual pages and docs.
  status=0
  "$here/dpkg-waiting.sh" --path-include='/usr/share/man/man1/zentavo.1.gz' \
    --path-include='/usr/share/doc/zentavo/*' -i "$deb" >"$work/dpkg.log" 2>&1 || status=$?
  if [ "$status" = 75 ]; then
    trap 'rm -rf "$work"' EXIT
    echo "skipped: another process held dpkg's lock throughout: $(tail -n 1 "$work/dpkg.log")"
    exit 77
  fi
  [ "$status" = 0 ] || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
  out=$(/usr/bin/zentavo --version)
  [ "$out" = "zentavo (Zentavo II) $version" ] || fail "zentavo --version: $out"
  page=$(man -w zentavo)
  [ "$page" = /usr/share/man/man1/zentavo.1.gz ] || fail "man -w zentavo: $page"
  MANWIDTH=80 man zentavo 2>&1 | grep -q "full-screen financial calculator" || fail "man zentavo"
  # bash-completion loads the installed completion by the command's name.
  if [ -f /usr/share/bash-completion/bash_completion ]; then
    bash --norc -c '. /usr/share/bash-completion/bash_completion && __load_completion zentavo &&
      complete -p zentavo' 2>&1 | grep -q -- '-F _zentavo zentavo$' || fail "no bash completion"
  fi
  "$here/dpkg-waiting.sh" -r zentavo >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log"
    fail "dpkg -r failed"
  }
  left=$(ls /usr/bin | grep zentavo || true)
  [ -z "$left" ] || fail "left in /usr/bin: $left"
  for path in $files /usr/share/doc/zentavo; do
    [ ! -e "${path#.}" ] || fail "left: ${path#.}"
  done
  status=$(dpkg-query -W -f='${Status}' zentavo 2>/dev/null || true)
  case $status in
    "" | *not-installed) ;;
    *) fail "after dpkg -r: $status" ;;
  esac
}

if [ "$mode" = install ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
  fi
  command -v man >/dev/null 2>&1 || { echo "skipped: man is not installed (Debian man-db)"; exit 77; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM  # the cleanup above runs then too
deb=$("$here/make-deb.sh" "$build" "$work" 2>"$work/make-deb.log") || {
  cat "$work/make-deb.log"
  fail "make-deb.sh failed"
}
case $mode in
  contents) check_contents "$deb" ;;
  install) check_install "$deb" ;;
  *) fail "usage: check-package.sh contents|install <build directory>" ;;
esac
echo "ok"
