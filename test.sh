#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display, graphics card or sound card.
# Arguments go to ctest: ./test.sh -R Inventory
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
run_tests release "$@"
