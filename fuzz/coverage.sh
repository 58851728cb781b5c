#!/bin/sh
# Usage: fuzz/coverage.sh <fuzz build dir> [corpus directory...]
# The line coverage of the program's sources reached by a program corpus (by default
# the kept corpus, the regressions and the fuzz build's work corpus), and of the key
# decoder by its corpora: a clang build
# with source-based coverage in <fuzz build dir>/cov replays every input once.
set -e
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[ $# -gt 0 ] || set -- "$here/corpus/program" "$here/regressions/program" "$build/fuzz/work/program"
CC=clang CXX=clang++ cmake -S "$root" -B "$build/cov" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DZENTAVO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build/cov" --target fuzz_seed -j "$(nproc)" >/dev/null
dirs=""
for d in "$@"; do [ -d "$d" ] && dirs="$dirs $d"; done
keys=""
for d in "$here/corpus/key_decoder" "$here/regressions/key_decoder" "$build/fuzz/work/key_decoder"; do
  [ -d "$d" ] && keys="$keys $d"
done
# shellcheck disable=SC2086
LLVM_PROFILE_FILE="$build/cov/program.profraw" "$build/cov/fuzz/fuzz_seed" --replay $dirs || true
# shellcheck disable=SC2086
LLVM_PROFILE_FILE="$build/cov/keys.profraw" "$build/cov/fuzz/fuzz_seed" --replay-keys $keys || true
llvm-profdata merge -o "$build/cov/replay.profdata" "$build/cov/program.profraw" "$build/cov/keys.profraw"
llvm-cov report "$build/cov/fuzz/fuzz_seed" -instr-profile="$build/cov/replay.profdata" \
  "$root/src" | awk 'NR <= 2 || /^(TOTAL|shell|loan|savings|cashflow|desktools|forms|screen|input|numbers|platform)\//'
