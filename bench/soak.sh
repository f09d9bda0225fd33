#!/usr/bin/env bash
# Long random-input runs of the release game (glacium --headless --monkey SEED), one per seed,
# sampling the resident memory every SOAK_SAMPLE seconds of wall time. Memory must level off:
# the run fails when the last sample exceeds the one taken after the first full round of scenes
# by more than SOAK_GROWTH_PERCENT.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${SOAK_SECONDS:-600}
seeds=${SOAK_SEEDS:-"1 2 3"}
sample=${SOAK_SAMPLE:-10}
growth=${SOAK_GROWTH_PERCENT:-20}
game=build/release/glacium
out=build/soak
mkdir -p "$out"
failed=0
for seed in $seeds; do
  log="$out/monkey-$seed.log"
  "$game" --headless --monkey "$seed" --seconds "$seconds" --size 320x180 \
    --prefs "$out/prefs-$seed.json" >"$log" 2>&1 &
  pid=$!
  samples=()
  elapsed=0
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$rss" ] && samples+=("$rss") && echo "seed $seed: ${elapsed} s  ${rss} kB"
    sleep "$sample"
    elapsed=$((elapsed + sample))
  done
  wait "$pid"
  status=$?
  errors=$(grep -c -e '^error:' -e 'runtime error' -e 'Sanitizer' "$log" | head -1)
  count=${#samples[@]}
  if [ "$status" -ne 0 ]; then
    echo "seed $seed: FAILED, exit status $status (see $log)"
    failed=1
  elif [ "$count" -ge 3 ]; then
    settled=${samples[$((count / 3))]}
    last=${samples[$((count - 1))]}
    echo "seed $seed: memory ${samples[0]} kB at start, $settled kB settled, $last kB at the end; $errors error lines"
    if [ "$last" -gt $((settled * (100 + growth) / 100)) ]; then
      echo "seed $seed: FAILED, memory grew by more than $growth % after settling"
      failed=1
    fi
  else
    echo "seed $seed: too short to judge memory ($count samples); $errors error lines"
  fi
done
exit $failed
