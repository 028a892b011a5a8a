# The learner's side of a run against the fake server; sourced after start_accessible_session
# (tests/host/x_session.sh), not run.

# start_learner_session SERVER: a keyring of this run's own, unlocked (a new keyring otherwise
# opens the desktop's password prompt when the program stores its secrets at the login, a window
# that waits for a person); the fake server as scripts/run starts it (a key for this run only,
# the address from its first line: TAVRINEX_API_KEY, TAVRINEX_SERVER_URL); the program's
# folders, SDL's dummy audio, its sound log (TAVRINEX_SOUND_LOG) and its developer lines, all
# in the work folder.
start_learner_session() {
  export XDG_DATA_HOME="$work/data"
  mkdir -p "$XDG_DATA_HOME"
  printf 'journey' | gnome-keyring-daemon --unlock --components=secrets >/dev/null

  export TAVRINEX_API_KEY
  TAVRINEX_API_KEY=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  "$1" >"$work/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do grep -q "listening on" "$work/server.log" && break; sleep 0.1; done
  TAVRINEX_SERVER_URL=$(sed -n 's/^Fake server listening on \([^ ]*\).*/\1/p' "$work/server.log")
  [[ -n "$TAVRINEX_SERVER_URL" ]] || { cat "$work/server.log"; echo "the fake server did not start"; exit 1; }
  export TAVRINEX_SERVER_URL

  export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads" SDL_AUDIODRIVER=dummy
  export TAVRINEX_SOUND_LOG="$work/sounds.log"
  : >"$TAVRINEX_SOUND_LOG"
  # The developer lines too, for the output shown on a failure.
  export TAVRINEX_DEVELOPER_LOG=1
}
