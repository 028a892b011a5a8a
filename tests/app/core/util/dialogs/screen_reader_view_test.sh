#!/usr/bin/env bash
# The downloading dialog as a screen reader finds it over the accessibility bus: its message is
# focused, and the bar and the percentage, which the program speaks itself, are nowhere to be
# found. screen_reader_view_test.sh <downloading_probe_program>
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../host/x_session.sh"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xdpyinfo dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
[[ -x "$launcher" ]] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}" "${xvfb:-}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb 191 240
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
pids+=($!)
wait_for_window
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

status=0
view=$(/usr/bin/python3 "$here/screen_reader_view.py" "$(basename "$program")" 30) || status=1
echo "$view"
grep -qx "focused: text Downloading Data" <<<"$view" || { echo "FAIL: the message is not focused"; status=1; }
grep -q "13%" <<<"$view" && { echo "FAIL: the percentage is heard"; status=1; }
grep -q "^progress bar" <<<"$view" && { echo "FAIL: the bar is heard"; status=1; }
exit $status
