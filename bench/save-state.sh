#!/usr/bin/env bash
# Benchmark: saving as the user meets it, from the click on Save to the write
# acknowledged and the dialog saying "Saved" (see bench/save-state.mjs).
# Run by hand, after make build-test:
#   bench/save-state.sh [ROUNDS] [ENGINE ...] [quiet|busy] [RUNS=N]
set -euo pipefail
cd "$(dirname "$0")/.."
exec node bench/save-state.mjs "$@"
