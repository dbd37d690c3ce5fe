#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check and test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh game web test
scripts/check.sh

for preset in release sanitize; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

scripts/build.sh web
node tests/web/phone_test.mjs
