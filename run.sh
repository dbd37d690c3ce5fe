#!/usr/bin/env bash
# ./run.sh [OPTION...]        builds the game and starts it; --help lists its options
# ./run.sh phone [PORT]       builds it for phones and serves it to the local network
# Both first install whatever is missing.
set -euo pipefail
root=$(dirname "$0")

if [[ ${1-} == phone ]]; then
    exec "$root/scripts/serve_phone.sh" "${@:2}"
fi

"$root/scripts/install.sh" game
"$root/scripts/build.sh" release passlane passlane-server
exec "$root/build/release/bin/passlane" "$@"
