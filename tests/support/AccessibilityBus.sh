#!/usr/bin/env bash
# Runs a command the way a desktop with a screen reader runs programs: on an X server of
# its own, inside a private D-Bus session whose accessibility bus is up and switched on.
# Exits 77 (CTest's "skipped"), saying why, only where that bus cannot start.
set -uo pipefail
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[[ -x "$launcher" ]] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"

if [[ -z "${LANZETONG_PRIVATE_SESSION:-}" ]]; then
  LANZETONG_PRIVATE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Without auto-repeat: a key press and its release that a loaded machine holds apart would
# otherwise type the key twice.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -r 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || skip "no X server: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
started=""
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1; then
    started=1
    break
  fi
  sleep 0.1
done
[[ -n "$started" ]] || skip "the accessibility bus did not start: $(tail -n 3 "$work/launcher.log")"
# What a screen reader does when it starts: it switches accessibility on for every program.
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
