#!/usr/bin/env bash
# Runs the real game as a player would: desktop_test.sh CASE BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$2")
scratch=$(mktemp -d)
# Only jobs still running are stopped: the number of one already waited for may by now be another program's.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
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

# With no window manager, as a bare X server is: start_display [WIDTHxHEIGHT]
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x720}x24" -nolisten tcp -noreset 3>display 2>/dev/null &
  wait_until test -s display
  DISPLAY=:$(<display)
  export DISPLAY
}

# Marks the display as a window manager would, or not, and notes each request for full screen that reaches it in the
# file "requests": listen_for_requests running|gone|none (see window-manager-mark)
listen_for_requests() {
  "$build/window-manager-mark" "$1" >requests &
  wait_until grep -q ready requests
}

asked_for_full_screen() { grep -q "^full screen" requests; }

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

# Where the pilot finds a widget in a window of that size after the presses: the pixel at its centre.
# centre_of SIZE PATH [PRESSED...]
centre_of() {
  local size=$1 path=$2 pressed
  shift 2
  local box
  box=$({
    echo "until menu TitleMenu"
    for pressed in "$@"; do printf 'press %s\nwait 1\n' "$pressed"; done
    echo dump
  } | "$build/quillmere-pilot" --data "$scratch/pilot" --size "$size" - |
    sed -n "s|.*/$path button \[\([0-9]*\),\([0-9]*\) \([0-9]*\)x\([0-9]*\)\]\$|\1 \2 \3 \4|p" | head -n 1)
  [[ -n $box ]] || fail "the pilot finds no $path"
  read -r x y width height <<<"$box"
  echo "$((x + width / 2)) $((y + height / 2))"
}

# Presses the game's window where the pilot finds the widget after the same presses, in a window of the game's size.
press_like_the_pilot() {
  local path=$1 size
  shift
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  read -r x y <<<"$(centre_of "$size" "$path" "$@")"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
}

full_screen_option() { grep -a -o 'OptionFullscreenMode bool [01]' "$XDG_DATA_HOME/quillmere/SaveOptionsv1.es3" | cut -d' ' -f3; }

# Opens the game and its options' display tab, and switches full screen over, pressing where the game draws.
switch_full_screen() {
  press_like_the_pilot titlePanel
  press_like_the_pilot options title/titlePanel
  press_like_the_pilot displayTab title/titlePanel title/options
  press_like_the_pilot fullscreenModeOption/buttonBackground title/titlePanel title/options options/displayTab
}

start_game() {
  "$build/quillmere" 2>game.err &
  wait_until grep -q "showed the scene main" "$log"
  window=$(xdotool search --name '^Quillmere$' | head -n 1)
  # The title takes presses once it has faded in.
  sleep 2
}

window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

# The window's size and its place on the screen: 1600x900 at 0,0
window_place() { (eval "$(xdotool getwindowgeometry --shell "$window")" && echo "${WIDTH}x$HEIGHT at $X,$Y"); }

FillsTheScreenWithoutAWindowManager() {
  start_display 1600x900
  listen_for_requests none
  start_game
  [[ $(window_place) == "1600x900 at 0,0" ]] || fail "the window is $(window_place) on a screen of 1600x900"
  switch_full_screen
  [[ $(full_screen_option) == 0 ]] || fail "the press on the full-screen switch went elsewhere"
  # Back in full screen, the window covers the screen again, and still takes presses where the game draws them.
  press_like_the_pilot fullscreenModeOption/buttonBackground title/titlePanel title/options options/displayTab
  [[ $(full_screen_option) == 1 ]] || fail "the second press on the full-screen switch went elsewhere"
  [[ $(window_place) == "1600x900 at 0,0" ]] || fail "back in full screen the window is $(window_place)"
  press_like_the_pilot fullscreenModeOption/buttonBackground title/titlePanel title/options options/displayTab
  [[ $(full_screen_option) == 0 ]] || fail "a press on the window back in full screen went elsewhere"
  # Nobody is there to grant it: a request would only be waited on, in sight of the player.
  if asked_for_full_screen; then fail "the game asked for full screen where no window manager runs"; fi
}

# A window manager that runs is asked for full screen, as ever; the mark of one that has ended counts for nothing.
AsksForFullScreenOnlyWhereAWindowManagerRuns() {
  local marked mark game_pid
  for marked in running:asked gone:unasked; do
    mark=${marked%:*}
    start_display 1600x900
    local display_pid=$!
    listen_for_requests "$mark"
    local mark_pid=$!
    export XDG_DATA_HOME=$scratch/$mark
    log=$XDG_DATA_HOME/quillmere/log.txt
    "$build/quillmere" 2>"$mark.err" &
    game_pid=$!
    wait_until grep -q "showed the scene main" "$log"
    window=$(xdotool search --name '^Quillmere$' | head -n 1)
    [[ $(window_place) == "1600x900 at 0,0" ]] || fail "beside a $mark mark the window is $(window_place)"
    if [[ ${marked#*:} == asked ]]; then
      wait_until asked_for_full_screen
    elif asked_for_full_screen; then
      fail "the game asked for full screen beside the mark of a window manager that is $mark"
    fi
    kill "$game_pid" "$mark_pid" "$display_pid"
    wait "$game_pid" "$mark_pid" "$display_pid" 2>/dev/null || true
    rm display
  done
}

# Starts the game in a window of that size, as the options that the pilot leaves ask for: windowed_game WIDTHxHEIGHT
windowed_game() {
  mkdir -p "$XDG_DATA_HOME/quillmere"
  printf '%s\n' "until menu TitleMenu" "press title/titlePanel" "press title/options" "press options/displayTab" \
    "press options/fullscreenModeOption/buttonBackground" |
    "$build/quillmere-pilot" --data "$XDG_DATA_HOME/quillmere" --size "$1" -
  "$build/quillmere" 2>game.err &
  wait_until grep -q "showed the scene startup/loader" "$log"
  window=$(xdotool search --name '^Quillmere$' | head -n 1)
  # It opens at the size it keeps, rather than turning to it later.
  [[ $(window_size) == "$1" ]] || fail "the window opened at $(window_size)"
  wait_until grep -q "showed the scene main" "$log"
  sleep 2
}

# From a window, the switch fills the screen at once, as the next launch would: nobody is there to grant full screen,
# and the window covers the screen as it does at launch.
FillsTheScreenAtOnceFromAWindowWithoutAWindowManager() {
  start_display 2560x1440
  listen_for_requests none
  windowed_game 1280x720
  switch_full_screen
  [[ $(full_screen_option) == 1 ]] || fail "the press on the full-screen switch went elsewhere"
  [[ $(window_place) == "2560x1440 at 0,0" ]] || fail "in full screen the window is $(window_place)"
  if asked_for_full_screen; then fail "the game asked for full screen where no window manager runs"; fi
  # The game draws, and reads the pointer, at the size that the window has now.
  press_like_the_pilot fullscreenModeOption/buttonBackground title/titlePanel title/options options/displayTab
  [[ $(full_screen_option) == 0 ]] || fail "a press on the window in full screen went elsewhere"
}

# Where the display does not let the game fill the screen, it stays a window, and the switch and the options say so.
StaysAWindowWhereFullScreenCannotBeHad() {
  start_display 1600x900
  # A window manager's mark with nobody behind it, who never grants full screen.
  listen_for_requests running
  windowed_game 1024x768
  switch_full_screen
  wait_until asked_for_full_screen
  [[ $(window_size) == 1024x768 ]] || fail "the window became $(window_size)"
  [[ $(full_screen_option) == 0 ]] || fail "the options say full screen while the game is a window"
  # The game still draws, and reads the pointer, at the size that the window has.
  press_like_the_pilot fullscreenModeOption/buttonBackground title/titlePanel title/options options/displayTab
  [[ $(grep -c "^full screen" requests) == 2 ]] || fail "a press on the window went elsewhere"
  [[ $(full_screen_option) == 0 ]] || fail "the options say full screen while the game is a window"
}

# A window manager that frames windows, with room kept for panels at three edges of the screen.
start_window_manager() {
  cat >openbox.xml <<'XML'
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>30</top><bottom>40</bottom><left>48</left><right>0</right></margins>
</openbox_config>
XML
  openbox --config-file "$PWD/openbox.xml" 2>openbox.err &
  wait_until has_work_area
}

has_work_area() { xprop -root -notype _NET_WORKAREA | grep -q ' = '; }

# Whether the window, frame and all, lies in the work area, and fills it where it asked for the whole screen.
# lies_in_work_area fills|fits
lies_in_work_area() {
  local ax ay aw ah left right top bottom x y w h place
  read -r ax ay aw ah _ <<<"$(xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,/ /g')"
  read -r left right top bottom <<<"$(xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "x=" $NF} /Absolute upper-left Y/{print "y=" $NF}
    /Width:/{print "w=" $NF} /Height:/{print "h=" $NF}')"
  place="${w}x$h at $x,$y in a frame of $left,$right,$top,$bottom, with the work area ${aw}x$ah at $ax,$ay"
  ((x - left >= ax && y - top >= ay && x + w + right <= ax + aw && y + h + bottom <= ay + ah)) ||
    fail "the window sticks out of the work area: $place"
  if [[ $1 == fills ]]; then
    ((x - left == ax && y - top == ay && w + left + right == aw && h + top + bottom == ah)) ||
      fail "the window does not fill the work area: $place"
  fi
}

LeavesFullScreenWithinTheWorkArea() {
  start_display 1600x900
  start_window_manager
  start_game
  local game=$!
  switch_full_screen
  [[ $(full_screen_option) == 0 ]] || fail "the press on the full-screen switch went elsewhere"
  lies_in_work_area fills
  # The options keep the size that was asked for, and the next launch makes room for the frame again.
  "$build/close-window" "$window"
  wait "$game" || fail "the game ended with status $?"
  rm "$log"
  start_game
  lies_in_work_area fills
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

# Pipes and huge files where the game keeps its own, in the data and cache folders, hold it back neither from its
# title nor past its memory: they are read without waiting, up to a size, or not at all.
ReachesItsTitlePastSpecialFiles() {
  start_display
  local data=$XDG_DATA_HOME/quillmere cache=$XDG_CACHE_HOME/quillmere raster game_pid peak
  # A first run keeps its large drawings in the cache, each under the name that a later run looks for.
  start_game
  kill "$!"
  wait "$!" || fail "the first run ended with status $?"
  ls "$cache"/*.raster >/dev/null || fail "the first run kept no drawings"
  for raster in "$cache"/*.raster; do
    rm "$raster"
    mkfifo "$raster"
  done
  # The options and the language are then written anew, each aside first.
  rm "$log" "$data"/*.es3
  mkdir -p "$data/log-previous.txt" "$data/Workshop/Faces" "$data/Workshop/Emblems"
  mkfifo "$log" "$data/Workshop/Faces/pipe.png" "$data/SaveOptionsv1.es3.tmp" "$data/SaveLanguagev1.es3.tmp"
  # Sparse, so that they take no room on the disk.
  truncate -s 1536M "$data/notifications" "$data/Workshop/Faces/huge.png" "$data/Workshop/Emblems/huge.png"

  timeout 120 "$build/quillmere" 2>game.err &
  game_pid=$!
  wait_until grep -q "showed the scene main" game.err
  peak=$(sed -n 's/^VmHWM: *\([0-9]*\) kB$/\1/p' "/proc/$game_pid/status")
  ((peak < 1024 * 1024)) || fail "start-up took $peak kB"
  grep -q "^warning: Skipped .*/Faces/huge.png" game.err || fail "the huge face was not skipped with a warning"
  grep -q "^warning: the waiting notifications are lost" game.err || fail "the huge notifications were read"
  grep -q "^warning: the log goes to stderr alone" game.err || fail "the game did not say where its log goes"
  grep -q "cannot write .*/SaveLanguagev1.es3.tmp: it is not a plain file" game.err || fail "the language went elsewhere"
  kill "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
}

error_window_shown() { xwininfo -root -children | grep -q '"Quillmere cannot run"'; }
error_window_gone() { ! error_window_shown; }

# The window that says why the game cannot run goes with the game, even a game that was killed, and leaves the saves
# free for the next launch.
ItsErrorWindowEndsWithIt() {
  start_display
  install_game
  printf '\n[unfinished\n' >installed/share/quillmere/content/data/broken.toml
  "$game" 2>refusal.err &
  local pid=$!
  wait_until error_window_shown
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  wait_until error_window_gone
  flock --nonblock "$XDG_DATA_HOME/quillmere" true || fail "the saves are still locked"
}

"$1"
