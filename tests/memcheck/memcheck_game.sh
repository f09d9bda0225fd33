#!/bin/sh
# Plays a short headless game under valgrind's memcheck: the intro, menus and a level, then the
# duck drop. Any invalid read or write or use of an uninitialised value, in the game or in a
# library a call of the game reaches, fails the test (add --track-origins=yes to find where an
# uninitialised value came from). Leaks are left to the sanitizer build.
# Usage: memcheck_game.sh VALGRIND GLACIUM SCRIPT_FOLDER SCRATCH_FOLDER
set -eu
valgrind=$1 glacium=$2 scripts=$3 scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch"
run() {
  "$valgrind" --error-exitcode=99 --leak-check=no -q \
    "$glacium" --headless --size 320x180 --frame-dt 0.05 --seed 1 \
    --prefs "$scratch/settings.json" --analytics "$scratch/analytics.jsonl" "$@"
}
run --script "$scripts/menus_and_level.script" --seconds 6
printf '{"version": 1, "int": {"teacherMode": 1}}\n' >"$scratch/settings.json"
run --scene Map --script "$scripts/duck_drop.script" --seconds 8
rm -rf "$scratch"
