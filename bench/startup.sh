#!/usr/bin/env bash
# Start-up of the tutor under Xvfb: the time from starting the program to its
# first painted drill screen, and its resident memory once that frame is up,
# next to a bare Qt Widgets window of the same size on the same machine.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build/bench, 10 runs)
# The build needs the benchmarks (TALLYFOX_TESTS, on by default):
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYFOX_SANITIZE=none
# The program runs from a temporary copy with its data in a temporary data
# home, so nothing of the user's is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=${2:-10}
for program in "$build/Tallyfox" "$build/bare_window"; do
  [ -x "$program" ] || { echo "missing $program: build with cmake --build $build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the program that keeps its data per user ("DefSet.txt"), with a
# settings file already there so that no first-run welcome stops it.
mkdir -p "$work/program" "$work/data/Corvanix/Tallyfox" "$work/run"
chmod 700 "$work/run"
cp "$build/Tallyfox" "$work/program/"
touch "$work/program/DefSet.txt"
{ printf 'DAVA1000'; head -c 1000 /dev/zero; } > "$work/settings"
# No window placement saved yet (989898 at block offset 60): open centred.
printf '\xd2\x1a\x0f\x00' | dd of="$work/settings" bs=1 seek=$((8 + 60)) conv=notrunc status=none
cp "$work/settings" "$work/data/Corvanix/Tallyfox/dTallyfox.dat"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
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
  echo "$(( (painted - start) / 1000000 )) $rss"
}

# Median of a column of numbers.
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

report() {
  local name=$1 program=$2 results=()
  measure "$program" >/dev/null  # warm the file cache
  for _ in $(seq "$runs"); do results+=("$(measure "$program")"); done
  local ms rss
  ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
  rss=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
  printf '%-12s first frame after %5d ms (median of %d)   resident memory %6d kB\n' "$name" "$ms" "$runs" "$rss"
}

report "Tallyfox" "$work/program/Tallyfox"
report "bare window" "$build/bare_window"
