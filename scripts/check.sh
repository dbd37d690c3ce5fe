#!/usr/bin/env bash
# Checks the formatting, and that each layer includes only what it may.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

status=0
# forbid FOLDER PATTERN: no file below the folder includes a header that begins like the pattern.
forbid() {
    if grep -rnE "^#include [\"<]($2)" "$1"; then
        echo "$1 must not include the above" >&2
        status=1
    fi
}

platform='SDL|boost/|openssl/|emscripten|sys/socket'
forbid src/engine "protocol/|services/|game/|content/|server/|app/|$platform"
forbid src/protocol "engine/|services/|game/|content/|server/|app/|$platform"
forbid src/services "game/|content/|server/|app/|GLES|$platform"
forbid src/game "content/|server/|app/|GLES|AL/|engine/render/gl/|$platform"
forbid src/content "server/|app/|GLES|AL/|engine/render/gl/|$platform"
forbid src/server "engine/|services/|game/|content/|app/|SDL"
forbid src "playtest/|bench/|support/|rig/"
exit $status
