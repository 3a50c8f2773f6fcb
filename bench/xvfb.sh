# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the timing scripts (sourced, not run): a private Xvfb on a free
# display, a throw-away copy of the program with its data in a temporary data
# home (so nothing of the user's is touched), and a median helper.
# Expects $work (a temporary folder) and $build; sets DISPLAY and xvfb_pid.

# Stops unless the program and the bare window are built in $build.
require_programs() {
  for program in "$build/Tallyfox" "$build/bare_window"; do
    [ -x "$program" ] || { echo "missing $program: build with cmake --build $build first" >&2; exit 1; }
  done
}

# Starts Xvfb on the first free display (-displayfd: the server picks the
# number and writes it once it accepts clients).
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 400); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.025; done
  grep -q . "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb
}

# A copy of the program that keeps its data per user ("DefSet.txt"), with a
# settings file already there so that no first-run welcome stops it.
prepare_program() {
  mkdir -p "$work/program" "$work/data/Corvanix/Tallyfox" "$work/run"
  chmod 700 "$work/run"
  cp "$build/Tallyfox" "$work/program/"
  touch "$work/program/DefSet.txt"
  { printf 'DAVA1000'; head -c 1000 /dev/zero; } > "$work/settings"
  # No window placement saved yet (989898 at block offset 60): open centred.
  printf '\xd2\x1a\x0f\x00' | dd of="$work/settings" bs=1 seek=$((8 + 60)) conv=notrunc status=none
  cp "$work/settings" "$work/data/Corvanix/Tallyfox/dTallyfox.dat"
  export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
}

# Median of a column of numbers (integers or decimals).
median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print 0; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2] + a[NR/2+1]) / 2}'; }
