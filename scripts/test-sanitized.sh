#!/usr/bin/env bash
# Builds the project with sanitizers into a build directory of its own and runs the test
# suite there (or only the tests whose names match a CTest regular expression), through the
# presets of CMakePresets.json:
#
#   scripts/test-sanitized.sh address,undefined [ctest -R pattern]   -> preset asan, build-asan/
#   scripts/test-sanitized.sh thread [ctest -R pattern]              -> preset tsan, build-tsan/
#
# Any sanitizer report ends the test that made it, so the run fails. Reports that come
# from inside Qt or system libraries are suppressed in .ci/sanitizers/, each with its reason
# (the test presets point the sanitizers there).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitizers="${1:?which sanitizers: address,undefined or thread}"
pattern="${2:-}"
case "$sanitizers" in
  thread) preset=tsan build="${LANZETONG_TSAN_BUILD_DIR:-$root/build-tsan}" ;;
  address,undefined) preset=asan build="${LANZETONG_ASAN_BUILD_DIR:-$root/build-asan}" ;;
  *) echo "which sanitizers: address,undefined or thread (not $sanitizers)" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh"
SECONDS=0
cmake -S "$root" --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "sanitized build ($sanitizers): ${SECONDS}s"

# CTest reads its presets from the source tree. The preset leaves out the package test: it
# builds and installs a release tree of its own, of which nothing runs under the sanitizers.
cd "$root"
args=(--preset "$preset" --test-dir "$build" -j "$(nproc)")
if [[ -n "$pattern" ]]; then args+=(-R "$pattern"); fi
SECONDS=0
status=0
ctest "${args[@]}" || status=$?
echo "sanitized tests ($sanitizers): ${SECONDS}s"
exit "$status"
