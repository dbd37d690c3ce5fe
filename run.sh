#!/usr/bin/env bash
# ./run.sh [OPTION...]        installs what is missing, builds the game and starts it (--help lists its options)
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install.sh" game
"$root/scripts/build.sh" release passlane passlane-server
exec "$root/build/release/bin/passlane" "$@"
