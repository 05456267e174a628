#!/bin/sh
# Installs what is missing, builds the game and starts it. Flags go to the game: try --help.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh"
"$root/tools/build.sh" release vemdrel
exec "$root/build/release/vemdrel" "$@"
