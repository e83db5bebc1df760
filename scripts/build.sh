#!/usr/bin/env bash
# Configures (CMakePresets.json, preset "default") and builds the whole project into build/
# (or $LANZETONG_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
cmake -S "$root" --preset default -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
