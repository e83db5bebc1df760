#!/usr/bin/env bash
# Run inside xvfb-run: starts the client as on a bare X session (ssh -X, no desktop): no
# session bus address, no user bus, a fresh home. Once its login window is on screen, no bus
# daemon may have been started for it and nothing written to ~/.dbus.
#
# usage: ClientWithoutSessionBus.sh <client>
set -uo pipefail
client=$1
home=$(mktemp -d)
client_pid=
# The bus processes that carry this run's home in their environment were started for it.
started_buses() {
  for process in /proc/[0-9]*; do
    case "$(cat "$process/comm" 2>/dev/null)" in
      dbus-launch | dbus-daemon) ;;
      *) continue ;;
    esac
    if tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qxF "HOME=$home"; then echo "${process#/proc/}"; fi
  done
}
cleanup() {
  [[ -n $client_pid ]] && kill "$client_pid" 2>/dev/null
  for pid in $(started_buses); do kill "$pid" 2>/dev/null; done
  rm -rf "$home"
}
trap cleanup EXIT

unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
# No platform server answers on the default ports here: the login window opens all the same.
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb "$client" >/dev/null 2>&1 &
client_pid=$!

shown=
for _ in $(seq 150); do
  kill -0 "$client_pid" 2>/dev/null || {
    echo "FAIL: the client ended before showing a window" >&2
    exit 1
  }
  for window in $(xwininfo -root -tree | grep -F '"lanzetong")' | awk '{print $1}'); do
    if grep -q "Map State: IsViewable" <<<"$(xwininfo -id "$window")"; then shown=$window; fi
  done
  [[ -n $shown ]] && break
  sleep 0.2
done
[[ -n $shown ]] || {
  echo "FAIL: no login window appeared" >&2
  exit 1
}

failures=0
if [[ -e $home/.dbus ]]; then
  echo "FAIL: the client wrote $home/.dbus: $(find "$home/.dbus")" >&2
  failures=$((failures + 1))
fi
buses=$(started_buses)
if [[ -n $buses ]]; then
  echo "FAIL: the client started a session bus: $(for pid in $buses; do cat "/proc/$pid/cmdline" | tr '\0' ' '; echo; done)" >&2
  failures=$((failures + 1))
fi
((failures == 0)) && echo "ok: login window $shown on screen, no session bus started"
exit $((failures > 0))
