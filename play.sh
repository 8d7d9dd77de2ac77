#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_missing "${GAME_PACKAGES[@]}"
if [[ ! -f build/release/build.ninja ]]; then
  echo "Building Quillmere. The first time takes a few minutes."
  cmake --preset release -DQUILLMERE_TESTS=OFF --log-level=WARNING
fi
cmake --build --preset release --target quillmere --parallel "$(job_count)"
exec build/release/quillmere
