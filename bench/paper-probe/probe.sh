#!/bin/bash
# The readers on layouts they were not built on: a copy of the checkout whose
# tune papers are the probe's reprints, measured by the accuracy benchmark.
#
#   bash bench/paper-probe/probe.sh [--quirks] [--boxes] [NAME ...]
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
COPY=$(mktemp -d "${TMPDIR:-/tmp}/ovl-probe.XXXXXX")
trap 'rm -rf "$COPY"' EXIT
tar -C "$ROOT" --exclude=./node_modules --exclude=./.git --exclude='./build*' --exclude=./test/page/fixtures/papers/tune -cf - . | tar -C "$COPY" -xf -
ln -s "$ROOT/node_modules" "$COPY/node_modules"
[ -e "$COPY/../shared" ] || ln -s "$ROOT/../shared" "$COPY/../shared" 2>/dev/null || true
PRINT=()
[ "$1" = --quirks ] && PRINT=(--quirks) && shift
node "$ROOT/bench/paper-probe/print.mjs" "${PRINT[@]}" "$COPY/test/page/fixtures/papers/tune" >&2
cd "$COPY" && node bench/papers-accuracy.mjs --tune "$@"
