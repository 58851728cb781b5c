#!/bin/sh
# Usage: check-man-page.sh <page> <zentavo>
# Renders the page with every groff warning on (or mandoc's lint) and fails on any
# message; then checks that each option of `zentavo --help`, long or short, is in the page.
page=$1
program=$2
if command -v groff >/dev/null 2>&1; then
  messages=$(groff -man -ww -z "$page" 2>&1)
elif command -v mandoc >/dev/null 2>&1; then
  messages=$(mandoc -Tlint -W warning "$page" 2>&1)
else
  echo "neither groff nor mandoc is installed; skipped"
  exit 77
fi
if [ -n "$messages" ]; then
  echo "$page has warnings:"
  echo "$messages"
  exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT "EXIT STATUS" NOTES; do
  grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "no section $section"; exit 1; }
done
for option in $("$program" --help | grep -oE -- '(^|[ [|])--?[A-Za-z][a-z]*' | tr -d ' [|' | sort -u); do
  grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$page" || {
    echo "--help names $option, the page does not"
    exit 1
  }
done
for name in Zentavo2.DAT NO_COLOR PRINTER LPDEST Shift+Esc Ctrl+Q; do
  "$program" --help | grep -q -- "$name" || { echo "--help does not name $name"; exit 1; }
  grep -q -- "$name" "$page" || { echo "the page does not name $name"; exit 1; }
done
echo "ok"
