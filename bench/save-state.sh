#!/usr/bin/env bash
# Benchmark: a save_state of about 7 MB in 20 rows against the same transaction
# made directly with SQLite. Run by hand: bench/save-state.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target save_state_bench -j "$(nproc)" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The bench writes only inside its scratch folder.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
build/save_state_bench "$scratch/db" "${1:-15}"
