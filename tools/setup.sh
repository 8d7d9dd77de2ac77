# Shared by play.sh, test.sh and .ci/run: installs missing Debian packages and builds a preset.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config nodejs npm
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libfreetype-dev libunibreak-dev
  libopenal-dev libsndfile1-dev libpugixml-dev libtomlplusplus-dev zlib1g-dev libfmt-dev libdbus-1-dev
  fonts-vollkorn fonts-cabin fonts-noto-cjk abcmidi fluidsynth fluid-soundfont-gm sox
  # The window that says why the game cannot start draws with the display's own fonts.
  xfonts-base
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth xdotool x11-utils)
CHECK_PACKAGES=(git clang clang-format clang-tidy libclang-rt-14-dev)

is_installed() {
  # Node often comes from elsewhere than Debian, and Debian's would then conflict with it.
  case $1 in
    nodejs) command -v node >/dev/null ;;
    npm) command -v npm >/dev/null ;;
    *) [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]] ;;
  esac
}

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. The build needs its equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  echo "Installing what is missing: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job for each processor, as far as memory allows: the larger units take about a gigabyte to compile.
job_count() {
  awk -v processors="$(nproc)" '/^MemAvailable/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < processors ? fit : processors) }' /proc/meminfo
}

run_tests() {
  local preset=$1
  cmake --preset "$preset" -DQUILLMERE_TESTS=ON --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$(job_count)"
  ctest --test-dir "build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error "${@:2}"
}
