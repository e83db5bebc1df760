#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (under ASan and UBSan; preset "fuzz") into
# build-fuzz/ (or $LANZETONG_FUZZ_BUILD_DIR) and runs every target for the given number of seconds
# (default 60), starting from its seed corpus in fuzz/corpus/<target>.
#
#   scripts/fuzz.sh [seconds] [target...]
#
# New inputs that reach new code collect in build-fuzz/corpus/<target>; the seeds in the
# tree stay as they are. A finding (crash, failed check, sanitizer report, hang, memory
# blow-up) stops that target with its input in build-fuzz/findings/<target>/, and the script
# ends with an error once every target has had its turn. To keep a finding as a regression
# input, fix it and copy the file into fuzz/corpus/<target>/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true

"$root/scripts/install-deps.sh" fuzz
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target lanzetong_fuzzers -j "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
      "$build/corpus/$target" "$root/fuzz/corpus/$target"; then
    failed+=("$target")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "Findings in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "No findings in ${#targets[@]} targets."
