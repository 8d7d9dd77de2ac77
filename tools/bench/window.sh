#!/usr/bin/env bash
# Measures the real game in a window of 1280x720 on the software renderer, each figure over several launches:
# how long the title screen takes to appear with the start-up logos off, and what a still title screen costs in
# memory and processor time.
#
#   tools/bench/window.sh [GAME] [LAUNCHES]
#
# GAME is build/release/quillmere by default; an installed one works as well.
set -euo pipefail
game=$(readlink -f "${1:-build/release/quillmere}")
launches=${2:-5}
scratch=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

# Seconds that the title screen is left alone before it counts as still.
settle=${SETTLE:-20}
sample=10

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>/dev/null &
children+=($!)
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export LIBGL_ALWAYS_SOFTWARE=1

# An options file that turns the start-up logos off, with the checksum that the game's store expects.
write_options() {
  local folder=$1/quillmere body crc
  mkdir -p "$folder"
  body=$'quillmere store 1\n21:internalversionnumber int 200\n22:OptionShowStartupLogos bool 0\n'
  crc=$(printf '%s' "$body" | gzip -c | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n')
  printf '%send %s\n' "$body" "$crc" >"$folder/SaveOptionsv1.es3"
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

printf '%-8s %12s %10s %10s\n' launch "title (ms)" "RSS (MB)" "CPU (%)"
for launch in $(seq "$launches"); do
  export XDG_DATA_HOME=$scratch/data$launch
  write_options "$XDG_DATA_HOME"
  log=$XDG_DATA_HOME/quillmere/log.txt
  "$game" 2>"game$launch.err" &
  pid=$!
  for _ in $(seq 600); do
    grep -q "showed the scene main" "$log" 2>/dev/null && break
    sleep 0.05
  done
  shown=$(sed -n 's/^showed the scene main \([0-9]*\) ms.*/\1/p' "$log")
  [[ -n $shown ]] || { echo "the title screen never appeared" >&2; cat "game$launch.err" >&2; exit 1; }
  sleep "$settle"
  before=$(cpu_ticks "$pid")
  sleep "$sample"
  after=$(cpu_ticks "$pid")
  rss=$(awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")
  cpu=$(awk -v used=$((after - before)) -v ticks="$ticks" -v seconds="$sample" \
    'BEGIN { printf "%.1f", 100 * used / ticks / seconds }')
  printf '%-8s %12s %10s %10s\n' "$launch" "$shown" "$rss" "$cpu"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
