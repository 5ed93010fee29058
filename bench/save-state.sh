#!/usr/bin/env bash
# Benchmark: saving as the user meets it, from the page to the database, next
# to the same SQLite transactions done directly (see bench/save-state.mjs).
# Run by hand, after make build-test: bench/save-state.sh [ROUNDS] [ENGINE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
exec node bench/save-state.mjs "$@"
