#!/usr/bin/env bash
# Builds the client and the platform simulator, starts the simulator with demo data on
# loopback and opens the client against it. The simulator stops when the client ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_BUILD_DIR:-$root/build}"
offset="${LANZETONG_DEMO_PORT_OFFSET:-20000}"

"$root/scripts/build.sh"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "No display found. Run the demo inside a virtual X server instead:" >&2
  echo "    xvfb-run -a -s '-screen 0 1280x800x24' $0" >&2
  exit 1
fi

"$build/sim/lanzetong-sim" --demo --port-offset "$offset" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
eval "$("$build/sim/lanzetong-sim" --port-offset "$offset" --print-env)"
for _ in $(seq 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$LANZETONG_PORT_ACCOUNT") 2>/dev/null; then break; fi
  sleep 0.1
done
if ! kill -0 "$sim_pid" 2>/dev/null; then
  echo "The simulator could not start; a port may be in use. Try another offset:" >&2
  echo "    LANZETONG_DEMO_PORT_OFFSET=21000 $0" >&2
  exit 1
fi

echo
echo "Demo account: user name demo01, password demo123456"
echo "(after the first login the client remembers them)"
echo
"$build/src/lanzetong"
