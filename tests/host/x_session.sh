# Helpers of the tests that run the program on a display of their own; sourced, not run.

# start_xvfb FIRST LAST: starts Xvfb on the first free display number in FIRST..LAST, exports
# DISPLAY and sets xvfb to its process id.
start_xvfb() {
  local number display=""
  for number in $(seq "$1" "$2"); do
    if [[ ! -e /tmp/.X$number-lock && ! -e /tmp/.X11-unix/X$number ]]; then display=":$number"; break; fi
  done
  [[ -n "$display" ]] || { echo "no free display"; return 1; }
  Xvfb "$display" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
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

# expect_success PROCESS: expects the program to end with status 0 within 20 s.
expect_success() {
  local status=0
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then echo "still running after 20 s"; return 1; fi
  wait "$1" || status=$?
  echo "exit status $status"
  [[ $status -eq 0 ]]
}

# close_and_expect_success PROCESS: closes the window as a window manager would and expects the
# program to end with status 0 within 20 s.
close_and_expect_success() {
  /usr/bin/env python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$DISPLAY" "$window"
  expect_success "$1"
}
