#!/bin/sh
# Usage: cmake/run-tidy.sh <build dir> <jobs>
# clang-tidy with the repository's .clang-tidy over the program's sources (src/),
# <jobs> files at a time, from the compile commands of <build dir>. Any finding
# fails. The counts of warnings that clang-tidy leaves out (system and library
# headers) are not shown.
set -u
build=$1
jobs=$2
cd "$(dirname "$0")/.." || exit 1
if [ ! -f "$build/compile_commands.json" ]; then
  echo "run-tidy: no $build/compile_commands.json; build first" >&2
  exit 1
fi
output=$(mktemp)
trap 'rm -f "$output"' EXIT
git ls-files -z 'src/*.cpp' |
  xargs -0 -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' >"$output" 2>&1
status=$?
grep -v '^[0-9]* warnings\{0,1\}\( and [0-9]* errors\{0,1\}\)\{0,1\} generated\.$' "$output"
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: no findings in $(git ls-files 'src/*.cpp' | wc -l) files"
