#!/usr/bin/env bash
# Installs what is missing, builds, and prints each cost beside its baseline from the same run. It takes a few minutes
# and 2 GB in the temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh build bench
cmake --preset release >/dev/null
cmake --build --preset release --target ruvuvude sample broadcast-bench frame-bench >&2
no_proxy=127.0.0.1 PATH=$PATH:/usr/sbin python3 bench/ratios.py build/release
