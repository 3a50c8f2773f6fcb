#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package made from a build tree:
#   tests/package/check.sh BUILD_DIR
# It packages the tree with cpack into a scratch folder, then checks the
# contents list (exactly the files below, executables executable, owned by
# root), the dependencies (shared libraries plus the fonts), lintian, the
# desktop entry and the AppStream metainfo as unpacked, and runs the unpacked
# launcher: an installed Tallyfox keeps its data in the per-user folder,
# never in its program folder.
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.corvanix.Tallyfox

scratch=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/tallyfox_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tallyfox_*.deb"
deb=${debs[0]}

# ---- Contents: every file and link, nothing else.
expected=(
  ./usr/bin/tallyfox
  ./usr/lib/tallyfox/DefSet.txt
  ./usr/lib/tallyfox/ReadMe.de.htm
  ./usr/lib/tallyfox/ReadMe.es.htm
  ./usr/lib/tallyfox/ReadMe.fr.htm
  ./usr/lib/tallyfox/ReadMe.htm
  ./usr/lib/tallyfox/ReadMe.nl.htm
  ./usr/lib/tallyfox/ReadMe.pl.htm
  ./usr/lib/tallyfox/Tallyfox
  ./usr/share/applications/$id.desktop
  ./usr/share/doc/tallyfox/changelog.gz
  ./usr/share/doc/tallyfox/copyright
  ./usr/share/icons/hicolor/scalable/apps/$id.svg
  ./usr/share/man/man1/tallyfox.1.gz
  ./usr/share/metainfo/$id.metainfo.xml
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb -c "$deb" >"$scratch/contents"
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(awk '$1 !~ /^d/ {print $6}' "$scratch/contents" | sort) \
  || fail "the package's files differ from the list above (< expected, > shipped)"
awk '$2 != "root/root" {print; bad=1} END {exit bad}' "$scratch/contents" \
  || fail "files not owned by root/root"
for program in ./usr/bin/tallyfox ./usr/lib/tallyfox/Tallyfox; do
  grep -qE "^-rwxr-xr-x .* $program\$" "$scratch/contents" || fail "$program is not mode 755"
done

# ---- Dependencies: computed from the program's libraries, plus the fonts.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libc6 'libqt6widgets6' 'libicu'; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

lintian --fail-on error "$deb" \
  || fail "lintian reports errors"

# ---- What it ships, as unpacked.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"
appstreamcli validate-tree --no-net "$root" || fail "metainfo, desktop entry and icons together"
gzip -t "$root/usr/share/man/man1/tallyfox.1.gz" || fail "manual page"

# ---- The installed program keeps its data per user. A settings file is
# there already (no window placement: 989898 at block offset 60), so no
# first-run welcome waits for an answer.
data="$scratch/data/Corvanix/Tallyfox"
mkdir -p "$data" "$scratch/run"
chmod 700 "$scratch/run"
{ printf 'DAVA1000'; head -c 1000 /dev/zero; } >"$data/dTallyfox.dat"
printf '\xd2\x1a\x0f\x00' | dd of="$data/dTallyfox.dat" bs=1 seek=$((8 + 60)) conv=notrunc status=none
# The packaged program is stripped, so ThreadSanitizer's suppressions, which
# name Qt's posted-event frames inlined into it, cannot match there; under
# ThreadSanitizer its reports are off for this run (the in-process tests
# check the same threads with symbols).
tsan_options="${TSAN_OPTIONS:-}"
[ -n "$tsan_options" ] && tsan_options="$tsan_options report_bugs=0"
TSAN_OPTIONS="$tsan_options" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/tallyfox" >"$scratch/program.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  [ -s "$data/TALY.lbf" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$data/TALY.lbf" ] || { cat "$scratch/program.log"; fail "no user database in the per-user folder"; }
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || { cat "$scratch/program.log"; fail "the installed program ended with status $status"; }
[ -s "$data/dTallyfox.dat Bak" ] || fail "the settings were not saved in the per-user folder"
shipped=$(cd "$root/usr/lib/tallyfox" && ls -A | tr '\n' ' ')
[ "$shipped" = "DefSet.txt ReadMe.de.htm ReadMe.es.htm ReadMe.fr.htm ReadMe.htm ReadMe.nl.htm ReadMe.pl.htm Tallyfox " ] || fail "the program folder gained files: $shipped"
echo "package check: $(basename "$deb") passes"
