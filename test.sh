#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check and test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh game web test
scripts/check.sh

# GCC 12's sanitizers fail at random on kernels that scatter addresses widely, so that is switched off where it can be.
steady=(setarch --addr-no-randomize)
"${steady[@]}" true 2>/dev/null || steady=()

for preset in release sanitize; do
    scripts/build.sh "$preset"
    "${steady[@]}" ctest --preset "$preset" --parallel "$(nproc)"
done

scripts/build.sh web
node tests/web/phone_test.mjs
