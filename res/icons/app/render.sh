#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's fox (org.corvanix.Tallyfox.svg) into the PNG sizes the
# hicolor icon theme ships. Run after a change of the artwork and commit the
# PNGs (rsvg-convert comes with `scripts/setup --artwork`).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.corvanix.Tallyfox.svg -o "tallyfox-$size.png"
done
