#!/usr/bin/env bash
# Checks that scripts/run shows a compile error and exits non-zero. Works on a copy of the tree (no build
# folders) with an error planted in a header nearly every file includes, so the first compiles fail
# within seconds of the fresh configure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

tar -C "$root" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . | tar -C "$copy" -xf -
echo 'static_assert(false, "planted by run_test");' >>"$copy/engine/base/math.h"

status=0
output=$(GAME_JOBS=2 "$copy/scripts/run" --frames 1 2>&1) || status=$?
fail() { printf '%s\n' "$output" | tail -30; echo "run_test: $1" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "scripts/run exited 0 despite the compile error"
grep -q 'planted by run_test' <<<"$output" || fail "scripts/run did not show the compiler's error"
grep -q 'the errors are above' <<<"$output" || fail "scripts/run did not say that the build failed"
echo "run_test: scripts/run shows the compile error and exits $status"
