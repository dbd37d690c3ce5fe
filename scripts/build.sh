#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the preset if it has to, and builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}
