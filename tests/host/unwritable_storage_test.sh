#!/usr/bin/env bash
# Starts the program with a regular file where its support folder belongs, on its own Xvfb
# display with its own session bus and accessibility bus. A screen reader must find the message
# focused; Tab and Enter on "Okay" end the program with the storage exit status, without a crash
# or a sanitizer report, and the file is left as it was: unwritable_storage_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
start_accessible_session 191 240

support="$work/support"
printf 'kept' >"$support"
message="Tavrinex cannot save its data in $support, so please free some disk space or ask someone for help, and then start Tavrinex again."

# The message is a developer line: asked for, it reaches the output.
export TAVRINEX_SUPPORT_DIR="$support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy TAVRINEX_DEVELOPER_LOG=1
"$program" >"$work/output" 2>&1 &
app=$!
pids+=("$app")
wait_for_window
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/focused_accessible.py" Tavrinex "$message" 30
xdotool key Tab
/usr/bin/python3 "$here/focused_accessible.py" Tavrinex Okay 30
xdotool key Return
wait_for_exit "$app"

cat "$work/output"
failed=0
[[ $status -eq 2 ]] || { echo "expected the storage exit status 2"; failed=1; }
grep -qF "$message" "$work/output" || { echo "the message is not in the program's output"; failed=1; }
if grep -qE 'Sanitizer|runtime error|terminate called' "$work/output"; then echo "crash or sanitizer report"; failed=1; fi
[[ -f "$support" && $(cat "$support") == kept ]] || { echo "the file in the support folder's place changed"; failed=1; }
exit "$failed"
