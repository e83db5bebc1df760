#!/usr/bin/env bash
# Run inside AccessibilityBus.sh: starts the demo simulator on loopback and walks the client
# through the main workflow by keyboard (KeyboardWalk.py), on a store of its own.
# Arguments: simulator, client, KeyboardWalk.py.
set -uo pipefail
sim="$1" client="$2" walk="$3"
command -v xdotool >/dev/null || { echo "SKIPPED: xdotool is not installed" >&2; exit 77; }
command -v xclip >/dev/null || { echo "SKIPPED: xclip is not installed" >&2; exit 77; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "SKIPPED: pyatspi is not installed" >&2; exit 77; }

work="$(mktemp -d)"
sim_pid=""
trap '[[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" LANZETONG_STORE_ROOT="$work/store" LANZETONG_KEY_DIR="$work/keys"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start-simulator.sh"
# A port offset of its own, so that test runs beside each other do not meet.
for _ in 1 2 3 4 5; do
  offset=$((20000 + (RANDOM % 7000)))
  start_simulator "$work/sim.log" "$sim" --demo --port-offset "$offset" && break
done
[[ -n "$sim_pid" ]] || { echo "the simulator did not start: $(tail -n 3 "$work/sim.log")" >&2; exit 1; }

/usr/bin/python3 "$walk" "$client"
status=$?
if ((status != 0)); then
  echo "the simulator's last requests (offset $offset):" >&2
  tail -n 15 "$work/sim.log" >&2
fi
exit "$status"
