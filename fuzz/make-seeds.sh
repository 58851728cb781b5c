#!/bin/sh
# Usage: fuzz/make-seeds.sh <build dir>
# Writes the seeds of fuzz/seeds.txt into fuzz/corpus/program/ (with fuzz_seed), and
# a few terminal byte sequences into fuzz/corpus/key_decoder/.
set -e
build=$1
here=$(dirname "$0")
grep -v '^#' "$here/seeds.txt" | while read -r name conditions script; do
  [ -n "$name" ] && "$build/fuzz/fuzz_seed" "$conditions" "$script" > "$here/corpus/program/seed_$name"
done
k="$here/corpus/key_decoder"
printf '\001\033[A\033[1;2B\033OP\033[15~\033[27;2;27~\033[27;2u\033[[A\033[2$\033Ox' > "$k/seed_keys"
printf '\000\033\033[\033O\033[<0;1;2M\033[?1;2c\033[200~x\033[201~\177\010\021' > "$k/seed_reports"
printf '\001\303\251\342\224\200\360\237\230\200\300\200\355\240\200a\342' > "$k/seed_utf8"
printf '\001\033[27;5;113~\033[27;3;120~\033[27;5;50~\033[27;4;9~\033[?1u\033[113;5u\033[57414;129u\033[27;66u' > "$k/seed_reported"
printf '\036\033[1;5A\033[3;3~\033[57399;1u\033[99;3u\033[127;5u\033[9;2u\033[1;9;8;7;6;5;4;3;2;1X' > "$k/seed_params"
printf '\001\033]11;rgb:0/0/0\033\\1\033P>|x\033\\2\033[M 12\033[5;1R\033[0u\033_G\007\033^p\030\033Xs\032\033[4;2$y\033]0\033[A' > "$k/seed_replies"
printf '\037\033[%0100d;1R5\033]%0100d\0077\033P%0100d' 0 0 0 > "$k/seed_long"
