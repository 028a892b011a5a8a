#!/usr/bin/env bash
# Starts the program on its own Xvfb display, checks the window's title and place, closes it
# like a window manager would and expects exit status 0: program_window_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
for tool in Xvfb xdotool xwininfo xdpyinfo python3; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() { kill "${xvfb:-}" 2>/dev/null || true; [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb 90 140
export QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads"
"$program" &
app=$!
wait_for_window

geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometry")
width=$(awk '/Width:/ {print $NF}' <<<"$geometry")
height=$(awk '/Height:/ {print $NF}' <<<"$geometry")
echo "window at $x,$y size ${width}x$height"
[[ "$x,$y,$width,$height" == "10,10,1280,720" ]] || { echo "unexpected geometry"; exit 1; }

close_and_expect_success "$app"
app=""
