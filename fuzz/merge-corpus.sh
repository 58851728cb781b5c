#!/bin/sh
# Usage: fuzz/merge-corpus.sh <fuzz build dir>
# Folds what the fuzz runs found (<build>/fuzz/work/<target>) into the corpus kept in
# fuzz/corpus/<target>: the smallest set of inputs that reaches the same coverage,
# the hand-written seeds (seed_*) always kept.
set -e
build=$1
here=$(cd "$(dirname "$0")" && pwd)
for target in key_decoder program; do
  kept="$here/corpus/$target"
  merged="$build/fuzz/merged/$target"
  rm -rf "$merged"
  mkdir -p "$merged"
  cp "$kept"/seed_* "$merged"/
  # Edges only, without hit counts: a small set that still reaches every edge.
  "$build/fuzz/${target}_fuzz" -merge=1 -use_counters=0 -use_cmp=0 -max_len=512 -timeout=20 \
    -rss_limit_mb=4096 "$merged" \
    "$kept" "$build/fuzz/work/$target" >"$build/fuzz/merge-$target.log" 2>&1
  find "$kept" -type f ! -name 'seed_*' -delete
  find "$merged" -type f ! -name 'seed_*' -exec cp {} "$kept"/ \;
  echo "$target: $(find "$kept" -type f | wc -l) inputs, $(du -sk --apparent-size "$kept" | cut -f1) KB"
done
