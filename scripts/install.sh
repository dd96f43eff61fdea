#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt. Usage: install.sh GROUP...
set -euo pipefail

wanted=()
while read -r group package; do
    if [[ " $* " == *" $group "* ]]; then wanted+=("$package"); fi
done <"$(dirname "$0")/packages.txt"

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Going on; this needs the equivalents of Debian's ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    if [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) != ?i* ]]; then missing+=("$package"); fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

echo "Installing ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then as_root=(sudo "${as_root[@]}"); fi
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
