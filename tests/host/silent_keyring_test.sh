#!/usr/bin/env bash
# Starts the program with a stored institute user, whose session the splash ends at the start
# (asking the protected store for the access token), on a private session bus whose Secret
# Service never answers, as a keyring waiting for a password prompt nobody sees. SIGTERM comes
# while the program waits for that answer; it must end with status 0 within the store's limit and
# a margin, having kept the secrets in memory.
# silent_keyring_test.sh <Tavrinex> <silent_secret_service_program>
set -euo pipefail
program="$1"
silent_service="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
for tool in Xvfb xdotool xdpyinfo dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
# kKeychainAnswerLimit, and time for the sanitised program to end on a busy machine; less than
# the 25 s after which the D-Bus library itself gives up, so a program that waits for the
# keyring still fails here.
limit_seconds=5
margin_seconds=10

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${app:-}" "${pids[@]}" "${xvfb:-}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
"$silent_service" >"$work/service.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q ready "$work/service.log" && break; sleep 0.1; done
grep -q ready "$work/service.log" || { cat "$work/service.log"; echo "the silent Secret Service did not start"; exit 1; }

mkdir -p "$work/support"
# Each value is kept as JSON text: here a string holding the user's JSON.
printf '%s\n' '[General]' 'user_object="\"{\\\"user_type\\\":\\\"institute\\\"}\""' >"$work/support/preferences.ini"

start_xvfb 391 440
# The logout goes to a port where nothing listens.
export QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" \
  SDL_AUDIODRIVER=dummy TAVRINEX_SERVER_URL=http://127.0.0.1:9 TAVRINEX_API_KEY=none TAVRINEX_DEVELOPER_LOG=1
"$program" >"$work/output" 2>&1 &
app=$!
wait_for_window || { cat "$work/output"; exit 1; }
for _ in $(seq 300); do grep -q asked "$work/service.log" && break; sleep 0.1; done
grep -q asked "$work/service.log" || { cat "$work/output"; echo "the program never asked the protected store"; exit 1; }

kill -TERM "$app"
status=0
for _ in $(seq $(((limit_seconds + margin_seconds) * 10))); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  cat "$work/output"
  echo "still running $((limit_seconds + margin_seconds)) s after SIGTERM"
  exit 1
fi
wait "$app" || status=$?
app=""
echo "exit status $status"
if grep -q "Sanitizer\|runtime error" "$work/output"; then cat "$work/output"; echo "sanitizer report"; exit 1; fi
grep -q "kept in memory only" "$work/output" || { cat "$work/output"; echo "no warning that secrets stay in memory"; exit 1; }
exit "$status"
