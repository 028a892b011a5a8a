#!/usr/bin/env bash
# The learner's journey through the real program, driven only by key events: the program and
# the fake server with the sample course, each on its own, on a display of their own with a
# private session bus and accessibility bus, SDL's dummy audio and a profile of their own.
# journey_test.sh [--with-orca] <Tavrinex> <tavrinex_fake_server>
# What the program played and spoke comes from its sound log (TAVRINEX_SOUND_LOG); the driver,
# journey.py, prints the transcript. With --with-orca the Orca screen reader listens in the same
# session, and the transcript holds what it said at each step too.
set -euo pipefail
with_orca=0
if [[ "$1" == --with-orca ]]; then with_orca=1; shift; fi
program="$1"
server="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../host/x_session.sh"
source "$here/orca_session.sh"
source "$here/learner_session.sh"
orca_arguments=()
if [[ $with_orca -eq 1 ]]; then
  start_accessible_session 491 540
  trap 'stop_orca; end_accessible_session' EXIT
  start_orca
  orca_arguments=(--orca-log "$orca_log")
else
  start_accessible_session 441 490
fi

start_learner_session "$server"
"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
wait_for_window || { echo "--- the program's output"; tail -40 "$work/program.log"; exit 1; }
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

status=0
/usr/bin/python3 "$here/journey.py" --application Tavrinex --pid "$app" --window "$window" \
  --sound-log "$TAVRINEX_SOUND_LOG" --content "$TAVRINEX_SUPPORT_DIR" "${orca_arguments[@]}" || status=$?
if [[ $status -ne 0 ]]; then
  echo "--- the sound log (last 20 lines)"
  tail -20 "$TAVRINEX_SOUND_LOG"
  echo "--- the program's output (last 40 lines)"
  grep -v "OpenType support missing" "$work/program.log" | tail -40
  exit $status
fi
close_and_expect_success "$app"
# What the fake server kept of each learner, asked once the program has gone.
/usr/bin/python3 "$here/server_progress.py" --server "$TAVRINEX_SERVER_URL" --sound-log "$TAVRINEX_SOUND_LOG" \
  --content "$TAVRINEX_SUPPORT_DIR"
