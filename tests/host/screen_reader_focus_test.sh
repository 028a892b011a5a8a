#!/usr/bin/env bash
# Starts the program on its own Xvfb display with its own session bus and accessibility bus,
# and asks the accessibility bus, as a screen reader on Linux would, which element has the focus
# once the splash has led to the login screen: screen_reader_focus_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xdpyinfo dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
[[ -x "$launcher" ]] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
display=""
for number in $(seq 141 190); do
  if [[ ! -e /tmp/.X$number-lock && ! -e /tmp/.X11-unix/X$number ]]; then display=":$number"; break; fi
done
[[ -n "$display" ]] || { echo "no free display"; exit 1; }

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A private session bus, and the accessibility bus that the launcher starts on request.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
"$program" &
app=$!
pids+=("$app")

window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Tavrinex$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no visible window titled Tavrinex"; exit 1; }
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/focused_accessible.py" Tavrinex LoginScreen 30

/usr/bin/python3 "$here/close_window.py" "$display" "$window"
for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "still running after close"; exit 1; fi
status=0
wait "$app" || status=$?
echo "exit status $status"
[[ $status -eq 0 ]]
