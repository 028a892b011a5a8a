#!/usr/bin/env bash
# Start-up speed: the time from exec to the first mapped window, and to its first painted frame,
# of the program and of a bare Qt Widgets window (bare_window_program), started alternately on a
# private Xvfb, one warm-up run each and then RUNS runs each; prints their medians, the two
# ratios, and the program's resident memory (VmRSS) 5 s after its window appeared.
#
#   bench/startup_bench.sh [TREE] [RUNS]     (TREE defaults to build/release, RUNS to 7)
#
# The tree is a release build with the benchmarks:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
# first_window_timer starts each program and takes the X server's MapNotify of its window, and the
# first drawing into it, as the ends (see bench/first_window_timer.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-7}
program="$tree/host/Tavrinex"
bare="$tree/bench/bare_window_program"
timer="$tree/bench/first_window_timer"
for file in "$program" "$bare" "$timer"; do
  [[ -x "$file" ]] || { echo "missing $file: build the release tree first"; exit 1; }
done
for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps)"; exit 1; }
done

# Where allowed, the X server and the programs run at the highest priority, so that other work
# on the machine (builds) disturbs the timings less.
boost=()
if nice -n -20 true 2>/dev/null; then boost=(nice -n -20); fi

work=$(mktemp -d)
source "$root/tests/host/x_session.sh"
cleanup() { kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
start_xvfb 200 260
[[ ${#boost[@]} -eq 0 ]] || renice -n -20 -p "$xvfb" >/dev/null

# The program's environment: a profile of its own (the warm-up run makes its preferences, as a
# first start would), a loopback server address where nothing listens (nothing on the way to the
# window talks to the server, and a later call is refused at once instead of timing out) and
# SDL's silent audio driver. Both programs get the same environment.
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
export TAVRINEX_SUPPORT_DIR="$work/support" TAVRINEX_DOWNLOADS_DIR="$work/downloads"
export TAVRINEX_SERVER_URL="http://127.0.0.1:9" TAVRINEX_API_KEY="startup-bench"

# measure RSS_AFTER PROGRAM: prints "mapped_milliseconds painted_milliseconds kilobytes".
measure() {
  "${boost[@]}" "$timer" --title Tavrinex --rss-after "$1" -- "$2" 2>>"$work/program.log" |
    sed -n 's/^window_ms=\([0-9.]*\) painted_ms=\([0-9.]*\) rss_kb=\([0-9]*\)$/\1 \2 \3/p'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure 0 "$program" >/dev/null
measure 0 "$bare" >/dev/null
printf '%-4s %12s %12s %16s %16s %12s\n' run program_ms bare_ms program_paint_ms bare_paint_ms program_kB
: >"$work/results"
for run in $(seq "$runs"); do
  read -r program_ms program_paint_ms program_kb < <(measure 5 "$program")
  read -r bare_ms bare_paint_ms _ < <(measure 0 "$bare")
  printf '%-4s %12s %12s %16s %16s %12s\n' "$run" "$program_ms" "$bare_ms" "$program_paint_ms" "$bare_paint_ms" \
    "$program_kb"
  echo "$program_ms $bare_ms $program_paint_ms $bare_paint_ms $program_kb" >>"$work/results"
done

column_median() { cut -d' ' -f"$1" "$work/results" | median; }
awk -v p="$(column_median 1)" -v b="$(column_median 2)" -v pp="$(column_median 3)" -v bp="$(column_median 4)" \
    -v r="$(column_median 5)" 'BEGIN {
  ratio = p / b
  printf "median exec to first window: program %.1f ms, bare window %.1f ms, ratio %.2f (goal at most 1.5: %s)\n",
         p, b, ratio, ratio <= 1.5 ? "met" : "missed"
  painted = pp / bp
  printf "median exec to first painted frame: program %.1f ms, bare window %.1f ms, ratio %.2f (goal at most 1.5: %s)\n",
         pp, bp, painted, painted <= 1.5 ? "met" : "missed"
  printf "program resident memory 5 s after its window: %.1f MiB (%d kB; goal at most 45 MiB: %s)\n",
         r / 1024, r, r <= 45 * 1024 ? "met" : "missed"
}'
