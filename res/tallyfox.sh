#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed Tallyfox from its program folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tallyfox/Tallyfox" "$@"
