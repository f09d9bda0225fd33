#!/usr/bin/env bash
# Runs every fuzzer of build/fuzz for FUZZ_SECONDS (default 60) each, seeded from the shipped
# files, and lists the crashes found. Exits non-zero when there is any.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
out=build/fuzz/runs
mkdir -p "$out"

seeds_of() {
  case "$1" in
    level) echo content/levels/*.json ;;
    snapshot) echo content/snapshots/*.json ;;
    shop) echo content/shop.json ;;
    questions) echo content/quiz/questions.json ;;
    duckdrop) echo content/duckdrop.json ;;
    layout) echo content/scenes/test-scene.json ;;
    menus) echo content/map.json content/links.json content/scenes/menus.json ;;
    settings) echo fuzz/seeds/settings.json ;;
    animator) echo assets/anim/*.json ;;
    locale) echo content/locale/*.json ;;
    script) echo tests/scenarios/*.txt ;;
  esac
}

failed=0
for binary in build/fuzz/fuzz/*_fuzzer; do
  name=$(basename "$binary" _fuzzer)
  corpus="$out/$name/corpus"
  crashes="$out/$name/crashes"
  mkdir -p "$corpus" "$crashes"
  for seed in $(seeds_of "$name"); do cp -n "$seed" "$corpus/" 2>/dev/null; done
  before=$(ls "$crashes" | wc -l)
  "$binary" "$corpus" -max_total_time="$seconds" -dict=fuzz/json.dict -max_len=65536 \
    -timeout=10 -rss_limit_mb=2560 -artifact_prefix="$crashes/" -print_final_stats=1 \
    >"$out/$name/log.txt" 2>&1
  status=$?
  after=$(ls "$crashes" | wc -l)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name/log.txt" | grep -o '[0-9]*$')
  if [ "$status" -ne 0 ] || [ "$after" -gt "$before" ]; then
    echo "$name: $((after - before)) new crash(es) in ${runs:-?} runs (status $status), see $crashes and $out/$name/log.txt"
    failed=1
  else
    echo "$name: clean, ${runs:-?} runs in ${seconds} s"
  fi
done
exit $failed
