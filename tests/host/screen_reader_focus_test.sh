#!/usr/bin/env bash
# Starts the program on its own Xvfb display with its own session bus and accessibility bus,
# and asks the accessibility bus, as a screen reader on Linux would, which element has the focus
# once the splash has led to the login screen: screen_reader_focus_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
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

start_xvfb 141 190
# A private session bus, and the accessibility bus that the launcher starts on it.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
"$program" &
app=$!
pids+=("$app")
wait_for_window
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/focused_accessible.py" Tavrinex "*Username with star" 30
close_and_expect_success "$app"
