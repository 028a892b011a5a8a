#!/usr/bin/env bash
# Starts the program, then a second copy on the same profile, each on the same display with a
# private session bus and accessibility bus. The second copy must not start: it says the program
# is already running, Okay ends it with status 0, and the profile is as the first copy left it.
# A copy that ended without letting go (killed) keeps nobody out: second_copy_test.sh <Tavrinex>.
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
start_accessible_session 241 290

# The developer lines too: the second copy's message is read from its output.
export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy TAVRINEX_DEVELOPER_LOG=1
message="Tavrinex is already running, so please go on in its open window."
profile() { (cd "$TAVRINEX_SUPPORT_DIR" && find . -type f ! -name '*.lock*' -exec sha1sum {} + | sort); }
# The visible window titled Tavrinex that is none of the windows given.
new_window() {
  local found
  for _ in $(seq 300); do
    for found in $(xdotool search --onlyvisible --name '^Tavrinex$' 2>/dev/null || true); do
      [[ " $* " == *" $found "* ]] || { echo "$found"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

"$program" >"$work/first" 2>&1 &
first=$!
pids+=("$first")
first_window=$(new_window) || { cat "$work/first"; echo "the first copy shows no window"; exit 1; }
# The first copy's start has settled once its profile stops changing; on a busy machine its window
# may show before it has made the profile's folder.
for _ in $(seq 100); do [[ -d "$TAVRINEX_SUPPORT_DIR" ]] && break; sleep 0.1; done
before=$(profile)
for _ in $(seq 50); do sleep 0.2; now=$(profile); [[ "$now" == "$before" ]] && break; before=$now; done

"$program" >"$work/second" 2>&1 &
second=$!
pids+=("$second")
second_window=$(new_window "$first_window") || { cat "$work/second"; echo "the second copy shows no window"; exit 1; }
for _ in $(seq 300); do grep -qF "$message" "$work/second" && break; sleep 0.1; done
xdotool windowfocus --sync "$second_window"
sleep 0.5
xdotool key Tab
sleep 0.5
xdotool key Return
wait_for_exit "$second" || { cat "$work/second"; exit 1; }

failed=0
cat "$work/second"
[[ $status -eq 0 ]] || { echo "expected the second copy to end with status 0"; failed=1; }
grep -qF "$message" "$work/second" || { echo "the second copy did not say the program is already running"; failed=1; }
[[ "$(profile)" == "$before" ]] || { echo "the second copy changed the profile"; failed=1; }
kill -0 "$first" 2>/dev/null || { echo "the first copy ended"; failed=1; }

# A copy killed without letting go of the profile does not keep the next one out.
kill -9 "$first"
wait "$first" 2>/dev/null || true
"$program" >"$work/third" 2>&1 &
third=$!
pids+=("$third")
third_window=$(new_window) || { cat "$work/third"; echo "the next copy shows no window"; exit 1; }
sleep 2
if grep -qF "$message" "$work/third"; then echo "a killed copy kept the next one out"; failed=1; fi
window="$third_window"
close_and_expect_success "$third" || { echo "the next copy did not end well"; failed=1; }
if grep -qE 'Sanitizer|runtime error|terminate called' "$work/second" "$work/third"; then echo "crash or sanitizer report"; failed=1; fi
exit "$failed"
