#!/usr/bin/env bash
# Checks that every tracked C++ source file is laid out as .clang-format says, with the
# clang-format of Debian 12 (version 14: another version lays some lines out differently).
# Prints each difference and fails when there is one; changes no file.
#
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    rewrite the files that differ instead
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

"$root/scripts/install-deps.sh"
format=(clang-format-14 --style=file)
if [[ "${1:-}" == --fix ]]; then
  format+=(-i)
else
  format+=(--dry-run --Werror)
fi

if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 "${format[@]}"; then
  echo "These files differ from .clang-format; scripts/check-format.sh --fix rewrites them." >&2
  exit 1
fi
