#!/usr/bin/env bash
# What the client answers on its command line, as any Debian program does, with no display
# at all: --help and --version on standard output with status 0, anything else refused with
# status 2, and without a display one line and status 1 (never Qt's abort and core dump).
#
# usage: CommandLine.sh <client> <version> <README.md>
set -uo pipefail
client=$1
version=$2
readme=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run <arguments...>: runs the client without a display, in a home of its own; sets status,
# out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    "${extra_env[@]}" "$client" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
extra_env=()

run --version
[[ $status == 0 ]] || fail "--version: status $status"
[[ $out == "lanzetong $version" ]] || fail "--version printed '$out'"
[[ -z $err ]] || fail "--version wrote to standard error: $err"

run --help
[[ $status == 0 ]] || fail "--help: status $status"
[[ -z $err ]] || fail "--help wrote to standard error: $err"
grep -qF "Usage: lanzetong" <<<"$out" || fail "--help shows no usage line"
grep -qF "man lanzetong" <<<"$out" || fail "--help does not name the manual page"
variables=$(sed -n '/^## Settings/,/^## /p' "$readme" | grep -oE '^\| `LANZETONG_[A-Z_]+`' | tr -d '|` ')
[[ -n $variables ]] || fail "the README's settings table names no variable"
for variable in $variables; do
  grep -qx "  $variable" <<<"$out" || fail "--help does not list $variable"
done
[[ $(grep -c '^  LANZETONG_' <<<"$out") == $(wc -w <<<"$variables") ]] ||
  fail "--help lists other settings than the README's table"

# Nothing but the two informational options is taken, in any position.
for arguments in "--bogus" "-x" "file.txt" "--help extra" "--version --help" "-platform offscreen" "--"; do
  # shellcheck disable=SC2086
  run $arguments
  [[ $status == 2 ]] || fail "'$arguments': status $status, not 2"
  [[ -z $out ]] || fail "'$arguments' wrote to standard output: $out"
  grep -qF "unknown option" <<<"$err" || fail "'$arguments' does not say the option is unknown: $err"
  grep -qF "lanzetong --help" <<<"$err" || fail "'$arguments' does not point at --help: $err"
done

# No display: none named, one named that nobody serves, and a Wayland socket that is not there.
for display in "" "DISPLAY=:97" "WAYLAND_DISPLAY=nowhere-$$ QT_QPA_PLATFORM=wayland"; do
  # shellcheck disable=SC2206
  extra_env=(${display:-LANZETONG_NOTHING=1})
  run
  [[ $status == 1 ]] || fail "no display ($display): status $status, not 1"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "no display ($display): not one line: $err"
  grep -qF "display" <<<"$err" || fail "no display ($display): does not say so: $err"
  [[ -z $out ]] || fail "no display ($display) wrote to standard output: $out"
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all command-line checks passed"
