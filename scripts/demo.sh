#!/usr/bin/env bash
# Builds the client and the platform simulator, starts the simulator with demo data on
# loopback and opens the client against it. The simulator stops when the client ends.
# With --tls (or LANZETONG_DEMO_TLS=1) everything goes over HTTPS: a CA and a certificate
# for 127.0.0.1 are made at start in a private temporary directory, the simulator serves
# that certificate and the client trusts that CA alone; the directory goes with the demo.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_BUILD_DIR:-$root/build}"
offset="${LANZETONG_DEMO_PORT_OFFSET:-20000}"
tls="${LANZETONG_DEMO_TLS:-0}"
for arg in "$@"; do
  case "$arg" in
    --tls) tls=1 ;;
    *) echo "usage: $0 [--tls]" >&2; exit 2 ;;
  esac
done

"$root/scripts/build.sh"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "No display found. Run the demo inside a virtual X server instead:" >&2
  echo "    xvfb-run -a -s '-screen 0 1280x800x24' $0" >&2
  exit 1
fi

sim_options=(--port-offset "$offset")
certificates=""
sim_pid=""
sim_log=""
trap '[[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null; [[ -n "$certificates" ]] && rm -rf "$certificates"; [[ -n "$sim_log" ]] && rm -f "$sim_log"; true' EXIT
if [[ "$tls" == 1 ]]; then
  certificates="$(mktemp -d)"
  "$root/scripts/demo-certificates.sh" "$certificates"
  sim_options+=(--tls "$certificates/server.pem" "$certificates/server.key")
  export LANZETONG_CA_FILE="$certificates/ca.pem"
fi

source "$root/scripts/start-simulator.sh"
sim_log="$(mktemp)"
if ! start_simulator "$sim_log" "$build/sim/lanzetong-sim" --demo "${sim_options[@]}"; then
  cat "$sim_log" >&2
  echo "The simulator could not start; a port may be in use. Try another offset:" >&2
  echo "    LANZETONG_DEMO_PORT_OFFSET=21000 $0" >&2
  exit 1
fi
# What the simulator says, its requests too, goes on showing here while the client runs.
shown=$(wc -l <"$sim_log")
head -n "$shown" "$sim_log"
tail -n +"$((shown + 1))" -f --pid="$sim_pid" "$sim_log" &

echo
if [[ "$tls" == 1 ]]; then echo "Over HTTPS, trusting only the demo's own CA ($LANZETONG_CA_FILE)"; fi
echo "Demo account: user name demo01, password demo123456"
echo "(after the first login the client remembers them)"
echo
"$build/src/lanzetong"
