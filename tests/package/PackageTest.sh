#!/usr/bin/env bash
# Makes the Debian packages, checks what they hold and where, validates the desktop entry
# and the AppStream file, installs the project into a DESTDIR and starts the installed
# client against the installed simulator: it must show its login window with the client's
# window class and icon, and it must not look for a new version of itself.
#
# usage: PackageTest.sh <source dir> <work dir> <client of the build tree> <desktop id>
set -euo pipefail
root=$1
work=$2
build_tree_client=$3
id=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
# expect <what> <command...>: the command must succeed.
expect() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

rm -rf "$work/dist" "$work/deb" "$work/installed" "$work/home"
mkdir -p "$work"

# --- the packages -----------------------------------------------------------------------
LANZETONG_PACKAGE_BUILD_DIR="$work/build" "$root/scripts/package.sh" "$work/dist"
client_deb=$(echo "$work"/dist/lanzetong_*.deb)
sim_deb=$(echo "$work"/dist/lanzetong-sim_*.deb)
[[ -f $client_deb && -f $sim_deb ]] || {
  echo "FAIL: package.sh made no lanzetong_*.deb and lanzetong-sim_*.deb" >&2
  exit 1
}

files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sort; }
client_files=$(files_of "$client_deb")
sim_files=$(files_of "$sim_deb")
for path in \
  ./usr/bin/lanzetong \
  "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" \
  "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
  expect "client package holds $path" grep -qxF "$path" <<<"$client_files"
done
expect "simulator package holds ./usr/bin/lanzetong-sim" grep -qxF ./usr/bin/lanzetong-sim <<<"$sim_files"
expect "client package leaves the simulator out" test -z "$(grep -F lanzetong-sim <<<"$client_files")"
expect "simulator package holds the simulator only" test "$sim_files" = ./usr/bin/lanzetong-sim

depends=$(dpkg-deb -f "$client_deb" Depends)
for library in libqt6widgets6 libqt6dbus6 libqt6multimedia6 libcurl4 libsodium23; do
  expect "client depends on $library (found by dpkg-shlibdeps)" grep -qw "$library" <<<"$depends"
done
expect "client package is named lanzetong" test "$(dpkg-deb -f "$client_deb" Package)" = lanzetong
expect "client description starts with its summary line" \
  test "$(dpkg-deb -f "$client_deb" Description | sed -n 1p)" = "desktop client of the 澜泽通 SMS verification-code platform"

dpkg-deb -x "$client_deb" "$work/deb"
expect "desktop entry passes desktop-file-validate" \
  desktop-file-validate "$work/deb/usr/share/applications/$id.desktop"
expect "AppStream file passes appstreamcli validate" \
  appstreamcli validate --no-net "$work/deb/usr/share/metainfo/$id.metainfo.xml"
for size in 48 256; do
  expect "the ${size}px icon is a ${size}x${size} PNG" \
    grep -q "PNG image data, $size x $size" <<<"$(file "$work/deb/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
done
window_class=$(sed -n 's/^StartupWMClass=//p' "$work/deb/usr/share/applications/$id.desktop")

# --- cmake --install into a DESTDIR holds what the packages hold ---------------------------
DESTDIR="$work/installed" cmake --install "$work/build" >/dev/null
installed=$(cd "$work/installed" && find . ! -type d | sort)
expect "DESTDIR install holds exactly the packages' files" \
  test "$installed" = "$(sort <<<"$client_files"$'\n'"$sim_files")"

# --- start the installed client against the installed simulator -------------------------
prefix="$work/installed/usr"
sim_log="$work/sim.log"
sim_pid=
client_pid=
cleanup() {
  [[ -n $client_pid ]] && kill "$client_pid" 2>/dev/null
  [[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null
  true
}
trap cleanup EXIT

# The simulator's ports are fixed per offset (the highest is 38123 + offset): try offsets
# until one is free, away from the demo's 20000 and the ones developers pick near it.
for offset in $((23000 + RANDOM % 400 * 10)) $((23000 + RANDOM % 400 * 10)) $((23000 + RANDOM % 400 * 10)); do
  "$prefix/bin/lanzetong-sim" --port-offset "$offset" >"$sim_log" 2>&1 &
  sim_pid=$!
  eval "$("$prefix/bin/lanzetong-sim" --port-offset "$offset" --print-env)"
  for _ in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$LANZETONG_PORT_ACCOUNT") 2>/dev/null; then break; fi
    sleep 0.1
  done
  kill -0 "$sim_pid" 2>/dev/null && break
  sim_pid=
done
[[ -n $sim_pid ]] || {
  echo "FAIL: the installed simulator did not start" >&2
  exit 1
}
export XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" LC_ALL=C.UTF-8

requests_since() { tail -n +"$(($1 + 1))" "$sim_log"; }
# Waits until the simulator has logged a request whose path starts with $1 after line $2.
wait_for_request() {
  for _ in $(seq 300); do
    grep -q " $1" <<<"$(requests_since "$2")" && return 0
    sleep 0.1
  done
  return 1
}

# The build tree's client checks for a new version at start (the simulator publishes none).
seen=$(wc -l <"$sim_log")
QT_QPA_PLATFORM=offscreen "$build_tree_client" >/dev/null 2>&1 &
client_pid=$!
expect "build-tree client reaches its login (sign request)" wait_for_request /sign/ "$seen"
expect "build-tree client asks for the version file" grep -q " /dezoz.txt" <<<"$(requests_since "$seen")"
kill "$client_pid"
wait "$client_pid" 2>/dev/null || true
client_pid=

# The packaged client, on a real (virtual) X server, so that its window can be seen.
seen=$(wc -l <"$sim_log")
export LANZETONG_TEST_WINDOW_CLASS=$window_class LANZETONG_TEST_CLIENT=$prefix/bin/lanzetong
if xvfb-run -a -s "-screen 0 1280x800x24" bash "$(dirname "${BASH_SOURCE[0]}")/LoginWindowOnX.sh"; then
  pass "installed client shows its login window with class '$window_class' and the icon"
else
  fail "installed client shows its login window with class '$window_class' and the icon"
fi
expect "installed client sent its early sign request" grep -q " /sign/" <<<"$(requests_since "$seen")"
expect "installed client makes no version check" test -z "$(grep -F dezoz <<<"$(requests_since "$seen")")"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all package checks passed"
