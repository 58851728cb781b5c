#!/bin/sh
# Usage: test-dpkg-waiting.sh
# dpkg-waiting.sh with a stand-in dpkg first on PATH: a lock held for two tries is
# waited for, one held throughout ends the wait with 75 once its time is up, and
# any other failure ends it at once with dpkg's status and output.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$(mktemp -d) || exit 1
trap 'rm -rf "$bin"' EXIT
# Reports the lock on its first $LOCKED tries (on all of them when "always"), then
# ends with $STATUS; each try is counted in $bin/tries.
cat >"$bin/dpkg" <<'STANDIN'
#!/bin/sh
tries=$(($(cat "$TRIES" 2>/dev/null || echo 0) + 1))
echo "$tries" >"$TRIES"
if [ "$LOCKED" = always ] || [ "$tries" -le "$LOCKED" ]; then
  echo "dpkg: error: dpkg frontend lock was locked by another process with pid 1" >&2
  exit 2
fi
echo "dpkg $*"
exit "$STATUS"
STANDIN
chmod +x "$bin/dpkg"

failed=0
# check LOCKED STATUS WAIT  EXPECTED-STATUS EXPECTED-TRIES EXPECTED-OUTPUT
check() {
  rm -f "$bin/tries"
  out=$(PATH="$bin:$PATH" TRIES="$bin/tries" LOCKED=$1 STATUS=$2 DPKG_LOCK_WAIT=$3 \
    sh "$here/dpkg-waiting.sh" -i zentavo.deb)
  status=$?
  tries=$(cat "$bin/tries")
  if [ "$status" != "$4" ] || [ "$tries" != "$5" ] || [ "$out" != "$6" ]; then
    echo "locked $1, status $2, wait $3: status $status, $tries tries, output:"
    echo "$out"
    echo "expected status $4, $5 tries, output:"
    echo "$6"
    failed=1
  fi
}
check 2 0 10 0 3 "dpkg -i zentavo.deb"
check always 0 2 75 3 "dpkg: error: dpkg frontend lock was locked by another process with pid 1"
check 0 1 10 1 1 "dpkg -i zentavo.deb"
[ "$failed" = 0 ] && echo ok
exit "$failed"
