#!/usr/bin/env bash
# Starts the program on its own Xvfb display, checks the window's title and place, closes it
# like a window manager would and expects exit status 0: program_window_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=""
for number in $(seq 90 140); do
  if [[ ! -e /tmp/.X$number-lock && ! -e /tmp/.X11-unix/X$number ]]; then display=":$number"; break; fi
done
[[ -n "$display" ]] || { echo "no free display"; exit 1; }

Xvfb "$display" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export DISPLAY="$display" QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Tavrinex$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no visible window titled Tavrinex"; exit 1; }

geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometry")
width=$(awk '/Width:/ {print $NF}' <<<"$geometry")
height=$(awk '/Height:/ {print $NF}' <<<"$geometry")
echo "window at $x,$y size ${width}x$height"
[[ "$x,$y,$width,$height" == "10,10,1280,720" ]] || { echo "unexpected geometry"; exit 1; }

python3 "$here/close_window.py" "$display" "$window"
for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "still running after close"; exit 1; fi
status=0
wait "$app" || status=$?
app=""
echo "exit status $status"
[[ $status -eq 0 ]]
