#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest (test preset "default").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
# CTest reads its presets from the source tree.
cd "$root"
ctest --preset default --test-dir "$build" -j "$(nproc)"
