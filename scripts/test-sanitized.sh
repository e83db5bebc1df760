#!/usr/bin/env bash
# Builds the project with sanitizers into a build directory of its own and runs the test
# suite there (or only the tests whose names match a CTest regular expression).
#
#   scripts/test-sanitized.sh address,undefined [ctest -R pattern]   -> build-asan/
#   scripts/test-sanitized.sh thread [ctest -R pattern]              -> build-tsan/
#
# Any sanitizer report ends the test that made it, so the run fails. Reports that come
# from inside Qt or system libraries are suppressed in .ci/sanitizers/, each with its reason.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitizers="${1:?which sanitizers: address,undefined or thread}"
pattern="${2:-}"
case "$sanitizers" in
  thread) build="${LANZETONG_TSAN_BUILD_DIR:-$root/build-tsan}" ;;
  *) build="${LANZETONG_ASAN_BUILD_DIR:-$root/build-asan}" ;;
esac
suppressions="$root/.ci/sanitizers"

"$root/scripts/install-deps.sh"
SECONDS=0
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANZETONG_SANITIZE="$sanitizers" >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "sanitized build ($sanitizers): ${SECONDS}s"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="suppressions=$suppressions/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
cd "$build"
# The package test builds and installs a release tree of its own: nothing of it runs
# under the sanitizers, so it is left to the ordinary run.
args=(--output-on-failure -j "$(nproc)" --timeout 1200 -LE package)
if [[ -n "$pattern" ]]; then args+=(-R "$pattern"); fi
SECONDS=0
status=0
QT_QPA_PLATFORM=offscreen ctest "${args[@]}" || status=$?
echo "sanitized tests ($sanitizers): ${SECONDS}s"
exit "$status"
