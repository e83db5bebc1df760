# Sourced by the scripts that run the simulator beside a client (the demo, the package test,
# the keyboard walk), not run on its own.
#
# start_simulator LOG SIMULATOR OPTIONS...
# Starts the simulator in the background with its output in LOG, and returns once it serves
# on every one of its ports, with sim_pid set and its client environment exported. The
# simulator binds all its ports before it serves any and ends when one of them is taken:
# a port that accepts a connection proves nothing (it may be the simulator's first of
# twelve, or another program's), so only the simulator's own word that it is ready counts.
# Returns 1, with sim_pid empty and no process left, when it ended instead or did not get
# ready within 20 s.
start_simulator() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  sim_pid=$!
  local _
  for _ in $(seq 400); do
    if grep -q '^stop with Ctrl+C$' "$log"; then
      eval "$("$@" --print-env)"
      return 0
    fi
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$sim_pid" 2>/dev/null
  wait "$sim_pid" 2>/dev/null
  sim_pid=
  return 1
}
