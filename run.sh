#!/usr/bin/env bash
# Installs what is missing and builds. Then runs ledgerhawk with the arguments given, or the tour without any.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/release

# Standard output belongs to the program, and a build with nothing to do says nothing.
"$root/scripts/setup.sh" build
[ -f "$build/build.ninja" ] || (cd "$root" && cmake --preset release >&2)
if [ -x "$build/bin/ledgerhawk" ]; then
    log=$(cmake --build "$build" 2>&1) || { echo "$log" >&2; exit 1; }
else
    cmake --build "$build" >&2
fi

[ $# -gt 0 ] || exec "$root/examples/tour.sh"
exec "$build/bin/ledgerhawk" "$@"
