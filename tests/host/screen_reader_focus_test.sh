#!/usr/bin/env bash
# Starts the program on its own Xvfb display with its own session bus and accessibility bus,
# and asks the accessibility bus, as a screen reader on Linux would, which element has the focus
# once the splash has led to the login screen: screen_reader_focus_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
start_accessible_session 141 190

export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
"$program" &
app=$!
pids+=("$app")
wait_for_window
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/focused_accessible.py" Tavrinex "*Username with star" 30
close_and_expect_success "$app"
