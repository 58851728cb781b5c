#!/bin/sh
# Usage: dpkg-waiting.sh ARGUMENT...
# dpkg with the arguments. While another dpkg or apt holds dpkg's lock the call is
# tried again, once a second for up to DPKG_LOCK_WAIT seconds (300 when not set).
# Prints the output of the last try. Exit status: dpkg's, or 75 when the lock was
# still held at the end.
limit=${DPKG_LOCK_WAIT:-300}
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
waited=0
while :; do
  dpkg "$@" >"$out" 2>&1
  status=$?
  # "dpkg frontend lock was locked by another process with pid N",
  # "dpkg status database is locked by another process"
  if [ "$status" = 0 ] || ! grep -q "locked by another process" "$out"; then
    cat "$out"
    exit "$status"
  fi
  if [ "$waited" -ge "$limit" ]; then
    cat "$out"
    exit 75
  fi
  sleep 1
  waited=$((waited + 1))
done
