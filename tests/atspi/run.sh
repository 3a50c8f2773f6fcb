#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check through the accessibility bus: runs the built program
# under Xvfb with its own D-Bus session and AT-SPI bus, and lets the AT-SPI
# client check.py read it as a screen reader would.
#   tests/atspi/run.sh <build folder> [language] [screenshot.png]
# The program runs from a scratch folder (no "DefSet.txt": its data stays
# there) with a scratch home, so nothing of the tutor's is touched.
set -euo pipefail
build=$(cd "$1" && pwd)
language=${2:-}
shot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/program" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$build/Tallyfox" "$scratch/program/"

# Xvfb on a display it picks itself (-displayfd: the number is written once
# the server accepts clients), so parallel runs never collide; a loaded
# machine may take a while to start it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1200); do grep -q . "$scratch/display" 2>/dev/null && break; sleep 0.025; done
grep -q . "$scratch/display" || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
display=$(head -n 1 "$scratch/display")

# Under ThreadSanitizer the program's own threads are checked by the
# in-process tests; here the uninstrumented X, D-Bus and accessibility
# threads of Qt would only report Qt's own hand-overs, so reports are off.
tsan_options="${TSAN_OPTIONS:-}"
[ -n "$tsan_options" ] && tsan_options="$tsan_options report_bugs=0"

env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$display" \
  XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 \
  LANGUAGE="$language" LANG="${language:+$language.UTF-8}" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
  TSAN_OPTIONS="$tsan_options" \
  dbus-run-session -- /usr/bin/python3 "$here/check.py" "$scratch/program/Tallyfox" "$language" "$shot"
