#!/usr/bin/env bash
# Runs the real game as a player would: desktop_test.sh CASE BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$2")
scratch=$(mktemp -d)
# Only jobs still running are stopped: the number of one already waited for may by now be another program's.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
log=$XDG_DATA_HOME/quillmere/log.txt

fail() {
  echo "FAILED: $1"
  cat "$scratch"/*.err 2>/dev/null
  exit 1
}

wait_until() {
  for _ in $(seq 1200); do
    if "$@" 2>/dev/null; then return; fi
    sleep 0.1
  done
  fail "timed out waiting for: $*"
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>/dev/null &
  wait_until test -s display
  DISPLAY=:$(<display)
  export DISPLAY
}

# Expects the game to refuse to start, with a last line that matches the pattern, and, where there is a display, to
# say so in a window too, which is then closed as a player would.
expect_refusal() {
  timeout 120 "$1" 2>refusal.err &
  local pid=$!
  if [[ ${DISPLAY:-:none} != :none ]]; then wait_until "$build/close-window" --named "Quillmere cannot run"; fi
  if wait "$pid"; then fail "the game ran"; fi
  tail -n 1 refusal.err | grep -Eq "$2" || fail "it did not say: $2"
}

# Installs the game as a desktop would find it, and starts it the way the desktop entry says.
install_game() {
  local prefix=$scratch/installed size
  cmake --install "$build" --prefix "$prefix" >/dev/null
  local entry=$prefix/share/applications/quillmere.desktop
  [[ $(sed -n 1p "$entry") == "[Desktop Entry]" ]] || fail "the desktop entry does not start as one"
  grep -qx "Icon=quillmere" "$entry" || fail "the desktop entry names no icon"
  for size in 16 32 48 256; do
    # A PNG file gives its width and height as big-endian numbers from its 17th byte.
    [[ $(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x$size/apps/quillmere.png" | tr -d ' \n') == \
      $(printf '%08x%08x' "$size" "$size") ]] || fail "there is no icon of $size pixels"
  done
  game=$(sed -n 's/^Exec=//p' "$entry")
  [[ $game == "$prefix/bin/quillmere" ]] || fail "the desktop entry starts $game"
}

StartsAndClosesFromItsWindow() {
  start_display
  install_game
  "$game" 2>game.err &
  local pid=$!
  wait_until grep -q "loaded the scene .*main$" "$log"
  expect_refusal "$game" "already running"
  xdotool mousemove 20 20 click 1 key F12
  sleep 1
  "$build/close-window" "$(xdotool search --name '^Quillmere$' | head -n 1)"
  wait "$pid" || fail "the game ended with status $?"
  if grep -E '^(warning|error):' "$log"; then fail "the log holds problems"; fi
}

SaysSoWithoutADisplay() {
  DISPLAY=:none expect_refusal "$build/quillmere" "no display"
  [[ $(wc -l <refusal.err) == 1 ]] || fail "it took more than one line"
}

NamesTheFileAndLineOfBrokenContent() {
  start_display
  install_game
  printf '\n[unfinished\n' >installed/share/quillmere/content/data/broken.toml
  expect_refusal "$game" 'broken\.toml:2'
}

"$1"
