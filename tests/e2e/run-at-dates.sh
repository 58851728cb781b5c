#!/bin/sh
# Usage: run-at-dates.sh <build directory> [ctest argument...]
# Runs ctest in the build once for each date of the table below under libfaketime
# (Debian faketime): every process starts at the date anew and its clock runs on
# from there, so each test and the program it starts begin at that moment. A zone
# after the date is the TZ of that run (the date is its local time); without one
# the caller's TZ holds. DATES, when set, holds the lines of another table. Fails
# when a run fails, and names the dates that did.
set -u
[ $# -ge 1 ] || { echo "usage: run-at-dates.sh <build directory> [ctest argument...]" >&2; exit 2; }
build=$1
shift
command -v faketime >/dev/null 2>&1 || { echo "faketime is not installed (Debian faketime)" >&2; exit 1; }
# A mid-year day, the last second of a year, a leap day, a new year's early morning
# in the first time zone to reach it while it is still the year before in UTC, and
# 25 ms before a month's end.
: "${DATES:=2027-07-15 12:00:00
2027-12-31 23:59:59
2028-02-29 12:00:00
2028-01-01 02:00:00 Pacific/Kiritimati
2027-01-31 23:59:59.975}"
# man's sandbox refuses libfaketime's shared memory calls (for a run of the package's
# tests, which reads a manual page).
export MAN_DISABLE_SECCOMP=1
cd "$build" || exit 1
failed=""
while read -r date time zone; do
  [ -n "$date" ] || continue
  if [ -n "$zone" ] && [ ! -e "/usr/share/zoneinfo/$zone" ]; then
    echo "no time zone $zone (Debian tzdata)" >&2
    exit 1
  fi
  echo "== at $date $time${zone:+ in $zone}"
  if [ -n "$zone" ]; then
    TZ=$zone faketime -f "@$date $time" ctest "$@" </dev/null || failed="$failed; $date $time $zone"
  else
    faketime -f "@$date $time" ctest "$@" </dev/null || failed="$failed; $date $time"
  fi
done <<TABLE
$DATES
TABLE
if [ -n "$failed" ]; then
  echo "failed at ${failed#; }"
  exit 1
fi
