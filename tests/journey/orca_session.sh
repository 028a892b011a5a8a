# The Orca screen reader for the journey; sourced by journey_test.sh after
# start_accessible_session, so Orca joins the journey's private buses and display.

# start_orca: skips the test (status 77) when Orca is not installed; else starts it with a fresh
# profile of its own (Orca's defaults, but key echo off: see below) and waits until it listens
# to the accessibility bus. Sets orca_log to its debug log, where every utterance is written.
start_orca() {
  [[ -x /usr/bin/orca ]] || { echo "SKIPPED: orca is not installed"; exit 77; }
  orca_log="$work/orca.log"
  mkdir -p "$work/orca-home" "$work/orca-runtime"
  chmod 700 "$work/orca-runtime"
  # A learner practising typing has the screen reader's key echo off: the lessons say and judge
  # every key themselves, and the check is that the program adds no second voice of its own
  # (JOURNEY_ORCA_KEY_ECHO=on keeps Orca's default to hear the difference).
  local options=(-d key-echo)
  [[ "${JOURNEY_ORCA_KEY_ECHO:-off}" == on ]] && options=()
  (
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    export HOME="$work/orca-home" XDG_RUNTIME_DIR="$work/orca-runtime" GSETTINGS_BACKEND=memory LANG=C.UTF-8
    exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_launcher.py" "$orca_log" "${options[@]}"
  ) >"$work/orca.out" 2>&1 </dev/null &
  orca_pid=$!
  for _ in $(seq 600); do
    grep -q "ORCA: Starting registry" "$orca_log" 2>/dev/null && return 0
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Orca did not start:"
  tail -20 "$work/orca.out"
  exit 1
}

# stop_orca: Orca often misses SIGTERM while it waits in its main loop: SIGKILL after 2 s.
stop_orca() {
  [[ -n "${orca_pid:-}" ]] || return 0
  kill "$orca_pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$orca_pid" 2>/dev/null || true
  orca_pid=""
}
