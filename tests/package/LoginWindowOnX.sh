#!/usr/bin/env bash
# Run inside xvfb-run by PackageTest.sh: starts $LANZETONG_TEST_CLIENT and waits for its
# login window, a mapped window titled 澜泽通用户端 of class $LANZETONG_TEST_WINDOW_CLASS that
# carries an icon.
set -uo pipefail
QT_QPA_PLATFORM=xcb "$LANZETONG_TEST_CLIENT" >/dev/null 2>&1 &
client=$!
trap 'kill "$client" 2>/dev/null' EXIT

for _ in $(seq 150); do
  kill -0 "$client" 2>/dev/null || {
    echo "the client ended before showing a window" >&2
    exit 1
  }
  for window in $(xwininfo -root -tree | grep -F "\"$LANZETONG_TEST_WINDOW_CLASS\")" | awk '{print $1}'); do
    # Here-strings, not pipes: grep -q stops reading early, which pipefail would count.
    grep -q "Map State: IsViewable" <<<"$(xwininfo -id "$window")" || continue
    grep -qF '"澜泽通用户端"' <<<"$(xprop -id "$window" _NET_WM_NAME)" || continue
    if grep -qE "Icon \(([0-9]+) x \1\)" <<<"$(xprop -id "$window" _NET_WM_ICON)"; then
      echo "login window $window: $(xprop -id "$window" WM_CLASS)"
      exit 0
    fi
    echo "the login window $window carries no icon" >&2
    exit 1
  done
  sleep 0.2
done
echo "no login window appeared" >&2
exit 1
