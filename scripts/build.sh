#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the preset if it has to, and builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
export NODE_PATH=/usr/share/nodejs # Where Debian's Emscripten finds its modules.
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}
