#!/usr/bin/env bash
# Starts the program on a profile as a power cut, killed content syncs and an earlier version
# leave it: a lock file of random bytes, a preferences file with 64 kB of random bytes appended,
# files readable by everyone, recordings an extraction set aside and a temporary answer file.
# The program must start (no "already running", no storage notice), set the damaged preferences
# aside, make the files owner-only, remove the leftovers, and end with status 0 when closed.
# left_over_profile_test.sh <Tavrinex>
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() { kill "${xvfb:-}" 2>/dev/null || true; [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

support="$work/support"
set_aside="$support/Tavrin/TavrinContent/(HI)/Tavrin-Data(HI)/.replaced-Ab12Cd"
mkdir -p "$set_aside" "$work/tmp"
head -c 4096 /dev/urandom >"$support/Tavrinex.lock"
printf '[General]\ncourse_language="\\"HI\\""\n' >"$support/preferences.ini"
# Random bytes that leave a section header unclosed: a file Qt cannot read as INI.
python3 -c 'import random, sys; r = random.Random(2); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(65536)) + b"\n[")' \
  >>"$support/preferences.ini"
: >"$support/tavrin_database_client_release_2"
chmod 0644 "$support/preferences.ini" "$support/tavrin_database_client_release_2"
head -c 100000 /dev/urandom >"$set_aside/0"
head -c 100000 /dev/urandom >"$work/tmp/tavrinex-answer-Ef34Gh"

start_xvfb 641 690
export QT_QPA_PLATFORM=xcb TAVRINEX_SUPPORT_DIR="$support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
export TAVRINEX_DEVELOPER_LOG=1 TMPDIR="$work/tmp"
"$program" >"$work/output" 2>&1 &
app=$!
wait_for_window || { cat "$work/output"; exit 1; }
sleep 2

failed=0
mode() { stat -c '%a' "$1"; }
if grep -qE "already running|cannot save its data" "$work/output"; then echo "the program did not start"; failed=1; fi
ls "$support"/preferences.ini.damaged-* >/dev/null 2>&1 || { echo "the damaged preferences were not kept aside"; failed=1; }
for file in preferences.ini tavrin_database_client_release_2; do
  [[ -f "$support/$file" && "$(mode "$support/$file")" == 600 ]] || { echo "$file is not owner-only"; failed=1; }
done
[[ ! -e "$set_aside" ]] || { echo "the set-aside recordings are still there"; failed=1; }
[[ ! -e "$work/tmp/tavrinex-answer-Ef34Gh" ]] || { echo "the left answer file is still there"; failed=1; }
close_and_expect_success "$app" || { echo "the program did not end well"; failed=1; }
app=""
cat "$work/output"
if grep -qE 'Sanitizer|runtime error' "$work/output"; then echo "sanitizer report"; failed=1; fi
exit "$failed"
