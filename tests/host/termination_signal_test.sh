#!/usr/bin/env bash
# Starts the program on its own Xvfb display, waits for its window, sends it a signal and expects
# it to end as when its window is closed: exit status 0 and no sanitizer report.
# termination_signal_test.sh <Tavrinex> <TERM|INT|HUP> <first display> <last display>
set -euo pipefail
program="$1"
signal="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() { kill "${xvfb:-}" 2>/dev/null || true; [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb "$3" "$4"
export QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
export TAVRINEX_DEVELOPER_LOG=1
"$program" >"$work/errors" 2>&1 &
app=$!
wait_for_window || { cat "$work/errors"; exit 1; }

status=0
kill -s "$signal" "$app"
expect_success "$app" || status=$?
app=""
cat "$work/errors"
if grep -q "Sanitizer\|runtime error" "$work/errors"; then echo "sanitizer report"; exit 1; fi
exit "$status"
