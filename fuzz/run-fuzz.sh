#!/bin/sh
# Usage: fuzz/run-fuzz.sh <fuzz build dir> <seconds per target>
# Runs each libFuzzer target for the given time from the corpus kept in fuzz/corpus
# (new inputs go to <build>/fuzz/work, never into the repository). A failing input
# is written to <build>/fuzz/artifacts; copy it to fuzz/regressions/<target>/ so that
# `make test` replays it. Prints each target's executions per second and coverage.
set -u
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
for target in key_decoder program; do
  work="$build/fuzz/work/$target"
  artifacts="$build/fuzz/artifacts"
  log="$build/fuzz/$target.log"
  mkdir -p "$work" "$artifacts"
  case $target in
    program) limits="-max_len=401 -len_control=20 -timeout=20 -rss_limit_mb=4096 -dict=$here/program.dict" ;;
    *) limits="-max_len=512 -timeout=5" ;;
  esac
  # A folder with nothing kept in it is not in a fresh clone: pass only those there.
  inputs=""
  for dir in "$here/corpus/$target" "$here/regressions/$target"; do
    [ -d "$dir" ] && inputs="$inputs $dir"
  done
  echo "== $target: $seconds s"
  # shellcheck disable=SC2086
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" $limits -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$work" $inputs >"$log" 2>&1
  result=$?
  grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|INITED)' "$log" | tail -1
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log"
  if [ $result -ne 0 ]; then
    echo "$target FAILED (exit $result); the input and the report:"
    grep -E 'Test unit written|check failed' "$log" | head -5
    status=1
  fi
done
exit $status
