#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the tutor under Xvfb next to the toolkit's floor: the time from
# starting a program to its first painted frame, and its resident memory once
# that frame is up, for Tallyfox and for a bare Qt Widgets window of the same
# size that paints one problem (bench/shell/bare). The two run in alternation,
# round by round (the order flips every round), so that a change in the
# machine's load touches both alike; the report gives the medians and the
# median of the per-round ratios.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]     (default build/bench, 15 rounds)
# The build needs the benchmarks (TALLYFOX_TESTS, on by default):
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYFOX_SANITIZE=none
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
rounds=${2:-15}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source bench/xvfb.sh
require_programs
prepare_program
start_xvfb
sleep 0.3

# Runs one program once; prints "milliseconds rss_kB".
measure() {
  local program=$1 frame="$work/frame"
  rm -f "$frame"
  local start
  start=$(date +%s%N)
  TALLYFOX_FIRST_FRAME_FILE="$frame" "$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 2000); do [ -s "$frame" ] && break; sleep 0.005; done
  sleep 0.2  # let start-up settle before reading memory
  local painted rss
  painted=$(head -n 1 "$frame")
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v p="$painted" -v s="$start" -v r="$rss" 'BEGIN {printf "%.2f %d\n", (p - s) / 1e6, r}'
}

tallyfox="$work/program/Tallyfox" bare="$build/bare_window"
measure "$tallyfox" >/dev/null  # warm the file cache: every timed start is a second start
measure "$bare" >/dev/null
: > "$work/rounds"
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    t=$(measure "$tallyfox"); b=$(measure "$bare")
  else
    b=$(measure "$bare"); t=$(measure "$tallyfox")
  fi
  echo "$t $b" >> "$work/rounds"  # t_ms t_rss b_ms b_rss
done

column() { awk -v c="$1" '{print $c}' "$work/rounds" | median; }
ratio() { awk -v a="$1" -v b="$2" '{print $a / $b}' "$work/rounds" | median; }
printf 'rounds %d, interleaved; load before: %s\n' "$rounds" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s first paint %7.2f ms   resident memory %7d kB\n' "Tallyfox" "$(column 1)" "$(column 2)"
printf '%-12s first paint %7.2f ms   resident memory %7d kB\n' "bare window" "$(column 3)" "$(column 4)"
printf '%-12s first paint %7.3f x    resident memory %7.3f x   (median of per-round ratios)\n' "ratio" \
  "$(ratio 1 3)" "$(ratio 2 4)"
