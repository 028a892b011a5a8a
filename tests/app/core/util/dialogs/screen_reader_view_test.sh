#!/usr/bin/env bash
# The downloading dialog as a screen reader finds it over the accessibility bus: its message is
# focused, and the bar and the percentage, which the program speaks itself, are nowhere to be
# found. screen_reader_view_test.sh <downloading_probe_program>
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../host/x_session.sh"
start_accessible_session 241 290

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
