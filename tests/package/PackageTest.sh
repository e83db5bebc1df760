#!/usr/bin/env bash
# Makes the Debian packages, checks what they hold and where, runs lintian and
# hardening-check on them, validates the desktop entry, the AppStream file and the manual
# pages, installs the project into a DESTDIR and starts the installed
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

rm -rf "$work/dist" "$work/deb" "$work/installed" "$work/prefix" "$work/home"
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
  "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/man/man1/lanzetong.1.gz \
  ./usr/share/doc/lanzetong/copyright \
  ./usr/share/doc/lanzetong/changelog.Debian.gz; do
  expect "client package holds $path" grep -qxF "$path" <<<"$client_files"
done
expect "client package leaves the simulator out" test -z "$(grep -F lanzetong-sim <<<"$client_files")"
expect "simulator package holds the simulator, its manual page and its doc folder" test "$sim_files" = "$(
  sort <<<"./usr/bin/lanzetong-sim
./usr/share/man/man1/lanzetong-sim.1.gz
./usr/share/doc/lanzetong-sim/copyright
./usr/share/doc/lanzetong-sim/changelog.Debian.gz")"

depends=$(dpkg-deb -f "$client_deb" Depends)
for library in libqt6widgets6 libqt6dbus6 libqt6multimedia6 libcurl4 libsodium23; do
  expect "client depends on $library (found by dpkg-shlibdeps)" grep -qw "$library" <<<"$depends"
done
# Every text is Chinese: a font that has its characters, and Qt's own texts in Chinese.
expect "client depends on a Chinese font" grep -qF "fonts-noto-cjk | fonts-wqy-microhei" <<<"$depends"
expect "client depends on Qt's translations" grep -qw qt6-translations-l10n <<<"$depends"
recommends=$(dpkg-deb -f "$client_deb" Recommends)
expect "client recommends the Wayland plug-in" grep -qw qt6-wayland <<<"$recommends"
expect "client does not ask for qt6-qpa-plugins" test -z "$(grep -F qt6-qpa-plugins <<<"$depends $recommends")"
sim_depends=$(dpkg-deb -f "$sim_deb" Depends)
expect "simulator does not pull in Qt ($sim_depends)" test -z "$(grep -F libqt6 <<<"$sim_depends")"

# --- what the archive checks ------------------------------------------------------------
for deb in "$client_deb" "$sim_deb"; do
  lintian_report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
  echo "lintian $(basename "$deb"):"
  sed 's/^/  /' <<<"$lintian_report"
  expect "lintian reports no error for $(basename "$deb")" test -z "$(grep '^E:' <<<"$lintian_report")"
done
expect "client package is named lanzetong" test "$(dpkg-deb -f "$client_deb" Package)" = lanzetong
expect "client description starts with its summary line" \
  test "$(dpkg-deb -f "$client_deb" Description | sed -n 1p)" = "desktop client of the 澜泽通 SMS verification-code platform"

dpkg-deb -x "$client_deb" "$work/deb"
dpkg-deb -x "$sim_deb" "$work/deb"
# What dpkg-buildflags gives on Debian 12; hardening-check also looks for protections of later
# releases (stack clash, control flow), so its exit status says nothing here.
for program in lanzetong lanzetong-sim; do
  hardening=$(hardening-check "$work/deb/usr/bin/$program" || true)
  for property in "Position Independent Executable: yes" "Stack protected: yes" \
    "Read-only relocations: yes" "Immediate binding: yes"; do
    expect "$program, $property" grep -qF " $property" <<<"$hardening"
  done
  # "unknown" when the program calls no libc function that fortification could check.
  expect "$program, Fortify Source functions" \
    grep -qE " Fortify Source functions: (yes|unknown, no protectable)" <<<"$hardening"
done
entry="$work/deb/usr/share/applications/$id.desktop"
# Whatever the validator reports (error, warning or hint) fails the check.
validator_status=0
validator_report=$(desktop-file-validate "$entry" 2>&1) || validator_status=$?
expect "desktop entry passes desktop-file-validate (status $validator_status: $validator_report)" \
  test "$validator_status" = 0 -a -z "$validator_report"
expect "desktop entry starts /usr/bin/lanzetong" \
  test "$(grep -E '^(TryExec|Exec)=' "$entry")" = $'TryExec=/usr/bin/lanzetong\nExec=/usr/bin/lanzetong'
expect "desktop entry is in the categories Network and Qt" grep -qx "Categories=Network;Qt;" "$entry"
expect "desktop entry has one main window" grep -qx "X-GNOME-SingleWindow=true" "$entry"
expect "AppStream file passes appstreamcli validate --pedantic" \
  appstreamcli validate --pedantic --no-net "$work/deb/usr/share/metainfo/$id.metainfo.xml"

# The manual pages name what the programs take: every option of the simulator's usage, every
# variable of the README's settings table.
page_text() { zcat "$work/deb/usr/share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
# It prints its usage for --help, as for any option it does not know, and ends with status 2.
sim_options=$("$work/deb/usr/bin/lanzetong-sim" --help 2>&1 | grep -oE -- '--[a-z-]+' | sort -u || true)
[[ -n $sim_options ]] || fail "lanzetong-sim --help names no option"
for option in $sim_options; do
  expect "lanzetong-sim.1 describes $option" grep -qE -- "^\.(B|BI) $option( |\$)" <<<"$(page_text lanzetong-sim)"
done
readme_variables=$(sed -n '/^## Settings/,/^## /p' "$root/README.md" | grep -oE '^\| `LANZETONG_[A-Z_]+`' | tr -d '|` ' || true)
[[ -n $readme_variables ]] || fail "the README's settings table names no variable"
for variable in $readme_variables; do
  expect "lanzetong.1 describes $variable" grep -qx ".B $variable" <<<"$(page_text lanzetong)"
done
for size in 48 256; do
  expect "the ${size}px icon is a ${size}x${size} PNG" \
    grep -q "PNG image data, $size x $size" <<<"$(file "$work/deb/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
done
# Answered on standard output without any display, as over ssh.
expect "installed client answers --version without a display" test "$(env -u DISPLAY -u WAYLAND_DISPLAY \
  -u QT_QPA_PLATFORM "$work/deb/usr/bin/lanzetong" --version)" = "lanzetong $(dpkg-deb -f "$client_deb" Version | cut -d- -f1)"
window_class=$(sed -n 's/^StartupWMClass=//p' "$work/deb/usr/share/applications/$id.desktop")

# --- cmake --install into a DESTDIR holds what the packages hold ---------------------------
DESTDIR="$work/installed" cmake --install "$work/build" >/dev/null
installed=$(cd "$work/installed" && find . ! -type d | sort)
expect "DESTDIR install holds exactly the packages' files" \
  test "$installed" = "$(sort <<<"$client_files"$'\n'"$sim_files")"
# A prefix chosen at install time: the menu entry starts the program there.
cmake --install "$work/build" --prefix "$work/prefix" --component client >/dev/null
expect "a prefix install's desktop entry starts the program under the prefix" \
  grep -qx "Exec=$work/prefix/bin/lanzetong" "$work/prefix/share/applications/$id.desktop"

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

source "$root/scripts/start-simulator.sh"
# The simulator's ports are fixed per offset (the highest is 38123 + offset): try offsets
# until one is free, away from the demo's 20000 and the ones developers pick near it.
for offset in $((23000 + RANDOM % 400 * 10)) $((23000 + RANDOM % 400 * 10)) $((23000 + RANDOM % 400 * 10)); do
  start_simulator "$sim_log" "$prefix/bin/lanzetong-sim" --port-offset "$offset" && break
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
