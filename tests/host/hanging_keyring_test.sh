#!/usr/bin/env bash
# Starts the program with a stored session on a private session bus whose Secret Service is
# started on the first request but never answers (as a keyring that is installed but locked
# keeps a caller waiting), waits until the program has asked it, sends SIGTERM and expects the
# program to end with status 0 within the protected store's time limit and a margin.
# hanging_keyring_test.sh <Tavrinex> <first display> <last display>
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
for tool in Xvfb xdotool xdpyinfo dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
# kProtectedStoreAnswerLimit, and time for the sanitised program to end.
limit_seconds=5
margin_seconds=7

work=$(mktemp -d)
cleanup() {
  for pid in "${app:-}" "${bus:-}" "${xvfb:-}"; do [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/services" "$work/support"
cat >"$work/services/org.freedesktop.secrets.service" <<SERVICE
[D-BUS Service]
Name=org.freedesktop.secrets
Exec=/bin/sh -c 'touch $work/asked; exec sleep 300'
SERVICE
cat >"$work/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <servicedir>$work/services</servicedir>
  <limit name="service_start_timeout">300000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >/dev/null 2>&1 &
bus=$!
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

# A stored user: the splash reads it, and with it the PIN from the protected store, a second
# after the start.
printf '[General]\nuser_object="\\"{}\\""\n' >"$work/support/preferences.ini"

start_xvfb "$2" "$3"
export QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
"$program" 2>"$work/errors" &
app=$!
wait_for_window || { cat "$work/errors"; exit 1; }
for _ in $(seq 300); do [[ -e "$work/asked" ]] && break; sleep 0.1; done
[[ -e "$work/asked" ]] || { cat "$work/errors"; echo "the program never asked the protected store"; exit 1; }

kill -TERM "$app"
for _ in $(seq $(((limit_seconds + margin_seconds) * 10))); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  cat "$work/errors"
  echo "still running $((limit_seconds + margin_seconds)) s after SIGTERM"
  exit 1
fi
status=0
wait "$app" || status=$?
app=""
cat "$work/errors"
echo "exit status $status"
if grep -q "Sanitizer\|runtime error" "$work/errors"; then echo "sanitizer report"; exit 1; fi
grep -q "kept in memory only" "$work/errors" || { echo "no warning that secrets stay in memory"; exit 1; }
exit "$status"
