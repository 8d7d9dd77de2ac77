#!/usr/bin/env bash
# Measures the real game in a window of 1280x720 on the software renderer, each figure over several launches, beside
# the floor: an empty window with a GLES 3 context that only clears and swaps (floor/main.cpp, built here), so that
# the figures compare across machines and loads. For each launch, the floor and the game are started one after the
# other and measured alike:
# - how long the first picture (the game's title screen, with the start-up logos off) takes to appear after the
#   process started, libraries included;
# - the peak resident memory up to that picture;
# - for the game, what a still title screen costs in memory and processor time once it was left alone.
#
#   tools/bench/window.sh [GAME] [LAUNCHES]
#
# Then, with the start-up logos on (the default for a player), it launches the game LOGOS more times (3 unless set)
# and gives when the first logo showed after the process started, and how long the title took to follow the last
# logo, counted from the loading notice that comes between them.
#
# GAME is build/release/quillmere by default; an installed one works as well. SETTLE=0 leaves out the still screen.
# Each launch has a new data folder, but they share one cache folder, so the first launch draws the large drawings
# and the later ones read them back; CACHE=0 gives each launch a new cache folder too.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
game=$(readlink -f "${1:-build/release/quillmere}")
launches=${2:-5}
scratch=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

# Seconds that the title screen is left alone before it counts as still.
settle=${SETTLE:-20}
sample=10

floor=$scratch/floor
# shellcheck disable=SC2046
c++ -std=c++20 -O2 "$here/floor/main.cpp" $(pkg-config --cflags --libs sdl2 glesv2) -o "$floor"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>/dev/null &
children+=($!)
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export LIBGL_ALWAYS_SOFTWARE=1
# The driver keeps its compiled shaders where it always has, as it would for a player; only the game's cache is new.
export MESA_SHADER_CACHE_DIR=${MESA_SHADER_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/mesa_shader_cache}

# An options file that turns the start-up logos off (or on, given 1), with the checksum that the game's store expects.
write_options() {
  local folder=$1/quillmere body crc
  mkdir -p "$folder"
  body="quillmere store 1"$'\n'"21:internalversionnumber int 200"$'\n'"22:OptionShowStartupLogos bool ${2:-0}"$'\n'
  crc=$(printf '%s' "$body" | gzip -c | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n')
  printf '%send %s\n' "$body" "$crc" >"$folder/SaveOptionsv1.es3"
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
mebibytes() { awk -v key="^$2:" '$0 ~ key { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# Waits until FILE has a line "showed ... N ms after the process started" that matches PATTERN, and prints N.
shown_after() {
  local file=$1 pattern=$2 pid=$3
  for _ in $(seq 600); do
    grep -q "$pattern" "$file" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  sed -n "s/.*$pattern \([0-9]*\) ms after the process started.*/\1/p" "$file"
}

stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf 'load before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-7s %12s %12s %12s %12s %12s %10s\n' launch "floor (ms)" "game (ms)" "floor (MiB)" "game (MiB)" \
  "still (MiB)" "CPU (%)"
for launch in $(seq "$launches"); do
  "$floor" >"floor$launch.out" 2>"floor$launch.err" &
  pid=$!
  floor_shown=$(shown_after "floor$launch.out" "showed its first frame" "$pid")
  [[ -n $floor_shown ]] || { echo "the floor never showed a frame" >&2; cat "floor$launch.err" >&2; exit 1; }
  floor_peak=$(mebibytes "$pid" VmHWM)
  stop "$pid"

  export XDG_DATA_HOME=$scratch/data$launch
  export XDG_CACHE_HOME=$scratch/cache
  if [[ ${CACHE:-1} == 0 ]]; then XDG_CACHE_HOME=$scratch/cache$launch; fi
  write_options "$XDG_DATA_HOME"
  "$game" 2>"game$launch.err" &
  pid=$!
  shown=$(shown_after "$XDG_DATA_HOME/quillmere/log.txt" "showed the scene main" "$pid")
  [[ -n $shown ]] || { echo "the title screen never appeared" >&2; cat "game$launch.err" >&2; exit 1; }
  peak=$(mebibytes "$pid" VmHWM)
  still=- cpu=-
  if ((settle > 0)); then
    sleep "$settle"
    before=$(cpu_ticks "$pid")
    sleep "$sample"
    after=$(cpu_ticks "$pid")
    still=$(mebibytes "$pid" VmRSS)
    cpu=$(awk -v used=$((after - before)) -v ticks="$ticks" -v seconds="$sample" \
      'BEGIN { printf "%.1f", 100 * used / ticks / seconds }')
  fi
  stop "$pid"
  printf '%-7s %12s %12s %12s %12s %12s %10s\n' "$launch" "$floor_shown" "$shown" "$floor_peak" "$peak" "$still" "$cpu"
  echo "$floor_shown $shown $floor_peak $peak" >>figures
done
printf 'load after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"

column_median() { awk -v c="$1" '{ print $c }' figures | median; }
awk -v floor_ms="$(column_median 1)" -v game_ms="$(column_median 2)" -v floor_mib="$(column_median 3)" \
  -v game_mib="$(column_median 4)" 'BEGIN {
    printf "\nmedians        %12s %12s %12s\n", "floor", "game", "game - floor"
    printf "title (s)      %12.2f %12.2f %12.2f\n", floor_ms / 1000, game_ms / 1000, (game_ms - floor_ms) / 1000
    printf "peak (MiB)     %12.0f %12.0f %12.0f\n", floor_mib, game_mib, game_mib - floor_mib
  }'

logo_launches=${LOGOS:-3}
if ((logo_launches > 0)); then
  printf '\n%-7s %16s %24s\n' launch "first logo (ms)" "title after logos (ms)"
fi
for launch in $(seq "$logo_launches"); do
  export XDG_DATA_HOME=$scratch/logos$launch
  write_options "$XDG_DATA_HOME" 1
  "$game" 2>"logos$launch.err" &
  pid=$!
  log=$XDG_DATA_HOME/quillmere/log.txt
  shown=$(shown_after "$log" "showed the scene main" "$pid")
  [[ -n $shown ]] || { echo "the title screen never appeared after the logos" >&2; cat "logos$launch.err" >&2; exit 1; }
  stop "$pid"
  logo=$(sed -n 's/.*showed the scene startup\/logo \([0-9]*\) ms.*/\1/p' "$log")
  loading=$(sed -n 's/.*showed the scene startup\/loading \([0-9]*\) ms.*/\1/p' "$log")
  printf '%-7s %16s %24s\n' "$launch" "$logo" "$((shown - loading))"
done
