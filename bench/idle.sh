#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tutor costs while nobody touches it: CPU per thread (user + system
# time from /proc/<pid>/task/*/stat, in clock ticks) and wakeups per second
# (voluntary + involuntary context switches from /proc/<pid>/task/*/status)
# over a quiet interval, first on the "Ready?" screen and then with a problem
# up (a left click starts one), next to the X server's CPU and to the bare
# window of bench/shell/bare in the same interval. A clock tick is 10 ms,
# that is 0.033 % of a core over 30 s; with IDLE_PERF=1 (and a perf that may
# attach) a second interval of the same length gives the whole process's
# task-clock to the nanosecond (perf's attaching inflates the context
# switches, so they are counted only in the first interval).
#   bench/idle.sh [BUILD_DIR] [SECONDS]     (default build/bench, 30 s)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
seconds=${2:-30}
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source bench/xvfb.sh
require_programs
prepare_program
start_xvfb
ticks=$(getconf CLK_TCK)

# Starts a program and waits for its first frame; prints its pid.
launch() {
  local frame="$work/frame-$RANDOM"
  TALLYFOX_FIRST_FRAME_FILE="$frame" "$1" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 2000); do [ -s "$frame" ] && break; sleep 0.005; done
  echo "$pid"
}

# One line per thread: "tid name cpu_ticks context_switches".
sample() {
  local task
  for task in /proc/"$1"/task/*; do
    local tid=${task##*/} stat name switches
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    name=$(cat "$task/comm" 2>/dev/null | tr ' ' '_')
    switches=$(awk '/ctxt_switches/ {s += $2} END {print s}' "$task/status" 2>/dev/null)
    # Fields after the parenthesised name: utime and stime are 14 and 15.
    echo "$tid $name $(echo "${stat##*) }" | awk '{print $12 + $13}') $switches"
  done
}

# Prints the per-thread and whole-process figures of pid over the interval.
report() {
  local label=$1 pid=$2 before="$work/before" after="$work/after" perf_out="$work/perf"
  sample "$pid" > "$before"
  local xvfb_before
  xvfb_before=$(awk '{print $14 + $15}' "/proc/$xvfb_pid/stat")
  sleep "$seconds"
  sample "$pid" > "$after"
  local xvfb_after
  xvfb_after=$(awk '{print $14 + $15}' "/proc/$xvfb_pid/stat")
  rm -f "$perf_out"
  if [ "${IDLE_PERF:-0}" = 1 ]; then
    perf stat -x, -e task-clock -p "$pid" -o "$perf_out" -- sleep "$seconds" 2>/dev/null || rm -f "$perf_out"
  fi
  echo "$label ($seconds s)"
  join <(sort "$before") <(sort "$after") | awk -v s="$seconds" -v hz="$ticks" '
    { cpu = ($6 - $3) / hz; wake = ($7 - $4) / s; tc += cpu; tw += wake
      printf "  thread %-16s cpu %7.3f %% of a core   wakeups %6.2f /s\n", $2, 100 * cpu / s, wake }
    END { printf "  %-23s cpu %7.3f %% of a core   wakeups %6.2f /s\n", "whole process", 100 * tc / s, tw }'
  if [ -s "$perf_out" ]; then
    awk -F, -v s="$seconds" '/task-clock/ {printf "  %-23s cpu %7.4f %% of a core (perf task-clock)\n", "whole process", $1 / s / 10}' "$perf_out"
  fi
  awk -v a="$xvfb_before" -v b="$xvfb_after" -v s="$seconds" -v hz="$ticks" \
    'BEGIN {printf "  %-23s cpu %7.3f %% of a core\n", "X server", 100 * (b - a) / hz / s}'
}

printf 'load before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
tallyfox=$(launch "$work/program/Tallyfox"); pids+=("$tallyfox")
sleep 2
report 'Tallyfox, "Ready?" screen' "$tallyfox"
window=$(xdotool search --sync --onlyvisible --pid "$tallyfox" --name 'Tallyfox' | head -n 1)
xdotool mousemove --window "$window" 300 300 click 1
sleep 2
report "Tallyfox, a problem up" "$tallyfox"
kill -TERM "$tallyfox"; wait "$tallyfox" 2>/dev/null || true; pids=()

bare=$(launch "$build/bare_window"); pids+=("$bare")
sleep 2
report "bare window" "$bare"
printf 'load after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
