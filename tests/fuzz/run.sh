#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while: tests/fuzz/run.sh [seconds]. What they find lands in build/fuzz.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/setup.sh
seconds=${1:-15}

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz --parallel "$(job_count)"

fuzz() {
  local name=$1
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/fuzz-$name" -max_total_time="$seconds" -timeout=10 -verbosity=0 -print_funcs=0 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$name-" "build/fuzz/corpus/$name" "${@:2}"
}

fuzz save_document tests/save/documents tests/fuzz/corpus/save_document
fuzz game_document tests/fuzz/corpus/game_document tests/fuzz/corpus/save_document
fuzz clipboard_text tests/fuzz/corpus/clipboard_text tests/save/documents tests/fuzz/corpus/save_document
fuzz options_file tests/fuzz/corpus/options_file
fuzz rich_text tests/fuzz/corpus/rich_text
