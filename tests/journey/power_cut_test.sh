#!/usr/bin/env bash
# A power cut while the learner hears a sub-lesson is done: the program, on the fake server with
# the sample course, is killed (SIGKILL) as the last answer's success begins to play. The
# completion must already be on the device; after a new start it reaches the server, once.
# power_cut_test.sh <Tavrinex> <tavrinex_fake_server>
set -euo pipefail
program="$1"
server="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../host/x_session.sh"
source "$here/learner_session.sh"
start_accessible_session 691 740

start_learner_session "$server"

start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  app=$!
  pids+=("$app")
  wait_for_window || { tail -40 "$work/program.log"; exit 1; }
  xdotool windowfocus --sync "$window"
}

fail() {
  echo "FAIL: $1"
  echo "--- the program's output (last 40 lines)"
  grep -v "OpenType support missing" "$work/program.log" | tail -40
  exit 1
}

start_program
/usr/bin/python3 "$here/power_cut.py" walk --pid "$app" --sound-log "$TAVRINEX_SOUND_LOG" \
  --content "$TAVRINEX_SUPPORT_DIR" || fail "the walk to the last answer"
wait "$app" 2>/dev/null || true

database=$(find "$TAVRINEX_SUPPORT_DIR" -name tavrin_database_client_release_2 | head -1)
[[ -n "$database" ]] || fail "no database"
read -r held unsent < <(/usr/bin/python3 "$here/power_cut.py" device-copies --database "$database")
echo "after the kill: $held completed record(s) of the sub-lesson on the device, $unsent unsent"
[[ "$held" == 1 ]] || fail "the completion heard was not on the device"

# The next start sends what the server has not taken; an orderly end leaves nothing under way.
start_program
copies() { /usr/bin/python3 "$here/power_cut.py" server-copies --server "$TAVRINEX_SERVER_URL"; }
for _ in $(seq 600); do [[ "$(copies)" != 0 ]] && break; sleep 0.1; done
close_and_expect_success "$app" || fail "the program did not end cleanly"
sent=$(copies)
read -r held unsent < <(/usr/bin/python3 "$here/power_cut.py" device-copies --database "$database")
echo "after a new start: $sent completed attempt(s) of the sub-lesson on the server, $held on the device, $unsent unsent"
[[ "$sent" == 1 && "$held" == 1 && "$unsent" == 0 ]] || fail "the completion is not on the server once"
grep -q "Sanitizer\|runtime error" "$work/program.log" && fail "sanitizer report"
exit 0
