#!/bin/sh
# Runs the desktop program under a virtual X server on a copy of an example
# project through its Run command (--run-and-exit), then checks the
# completion message, the window title, the report and the scratch files.
# Usage: run_example_e2e.sh XVFB_RUN QARVO2017 EXAMPLE.kv8d
set -eu
xvfb_run=$1 program=$2 example=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$example" "$work/"
project="$work/$(basename "$example")"
name=$(basename "$example" .kv8d)

# The user's own settings stay untouched.
XDG_CONFIG_HOME="$work/config" "$xvfb_run" -a "$program" --run-and-exit "$project" >"$work/out.txt" 2>"$work/err.txt" || {
    cat "$work/out.txt" "$work/err.txt"; echo "FAIL: the program reported trouble"; exit 1; }
cat "$work/out.txt"

fail() { echo "FAIL: $1"; exit 1; }
grep -q '^Information: Computations are completed\.$' "$work/out.txt" || fail "no completion message"
display=$(printf '%s' "$name" | sed 's/^\([a-z]\)\(.\)/\U\1\E\2/')
grep -qx "Title: Qarvo 2017.8.8 - $display" "$work/out.txt" || fail "window title is not 'Qarvo 2017.8.8 - $display'"
grep -q 'QARVO, Version 2017.8.8' "$work/$name.kv8o" || fail "no report"
for kept in "$name.kv8p" "$name.kv8r" "$name.kv8z"; do
    [ -f "$work/$kept" ] || fail "$kept missing"
done
for scratch in names.dat TZDIAM.DAT "$name.kv8w" "$name.kv8t" "$name.kv8q" "$name.kv8l"; do
    [ ! -e "$work/$scratch" ] || fail "$scratch left behind"
done
grep -q "^File1=$project\$" "$work/config/Tessik/Qarvo.conf" || fail "the project is not first among the recent files"
echo "PASS"
