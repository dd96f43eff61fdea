#!/usr/bin/env bash
# Checks the formatting, and runs clang-tidy over all that ships.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh build ci
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

cmake --preset tidy >/dev/null
git ls-files -z {src,tools,sample}/'*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy-16 --quiet -p build/tidy
