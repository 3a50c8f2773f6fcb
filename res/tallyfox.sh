#!/bin/sh
# Starts the installed Tallyfox from its program folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tallyfox/Tallyfox" "$@"
