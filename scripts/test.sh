#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests. Usage: test.sh [release|sanitize|arm]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/install.sh build test
if [[ $preset == arm ]]; then scripts/install.sh ci; fi
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
