# Helpers of the tests that run the program on a display of their own; sourced, not run.

# start_xvfb FIRST LAST: starts Xvfb on the first free display number in FIRST..LAST, exports
# DISPLAY and sets xvfb to its process id. A server that ends before it answers, or whose number
# is locked by another server, lost its number to one started at the same moment: the next
# number is tried. A slow start (a loaded machine) is waited for up to 30 s.
start_xvfb() {
  local number
  for number in $(seq "$1" "$2"); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$number"
    for _ in $(seq 300); do
      if xdpyinfo >/dev/null 2>&1; then
        # The answer may come from another program's server that took the number first.
        [[ "$(tr -d ' \n' < "/tmp/.X$number-lock" 2>/dev/null)" == "$xvfb" ]] && return 0
        break
      fi
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
  done
  echo "no free display"
  return 1
}

# wait_for_window: sets window to the visible window titled "Tavrinex", waiting up to 30 s.
wait_for_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Tavrinex$' 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && return 0
    sleep 0.1
  done
  echo "no visible window titled Tavrinex"
  return 1
}

# wait_for_exit PROCESS: waits up to 20 s for the program to end and sets status to its exit
# status; fails when it is still running.
wait_for_exit() {
  status=0
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then echo "still running"; return 1; fi
  wait "$1" || status=$?
  echo "exit status $status"
}

# expect_success PROCESS: expects the program to end with status 0 within 20 s.
expect_success() {
  wait_for_exit "$1"
  [[ $status -eq 0 ]]
}

# close_and_expect_success PROCESS: closes the window as a window manager would and expects the
# program to end with status 0 within 20 s.
close_and_expect_success() {
  /usr/bin/env python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$DISPLAY" "$window"
  expect_success "$1"
}

# start_accessible_session FIRST LAST: skips the test (status 77) when a tool is missing; else
# makes the work folder (work), removed at exit together with every process in pids, starts
# Xvfb on a display in FIRST..LAST, a private session bus and the accessibility bus on it, and
# has Qt programs started afterwards report to that bus.
start_accessible_session() {
  local launcher=/usr/libexec/at-spi-bus-launcher tool
  for tool in Xvfb xdotool xdpyinfo dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
  [[ -x "$launcher" ]] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }

  work=$(mktemp -d)
  pids=()
  trap end_accessible_session EXIT
  start_xvfb "$1" "$2"
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >/dev/null 2>&1 &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

end_accessible_session() {
  for pid in "${pids[@]}" "${xvfb:-}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
