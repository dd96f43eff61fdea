#!/usr/bin/env bash
# Installs what is missing, builds, serves the sample's content on loopback and boots the app: in a window or, with no
# display, headless until the game has started. Usage: run.sh [app flags]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release

"$root/scripts/install.sh" build
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target ruvuvude sample >&2)

coproc server { exec python3 "$root/scripts/serve.py" "$build/sample/server"; }
trap 'kill $(jobs -p) 2>/dev/null && wait || true' EXIT
read -r url <&"${server[0]}"

flags=(--config "$build/sample/app.toml" --content-url "$url" --data-dir "$build/sample/data")
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then flags+=(--headless --exit-after-boot); fi
# As a job, so that a signal to this script ends the app too.
no_proxy=127.0.0.1${no_proxy:+,$no_proxy} "$build/bin/ruvuvude" "${flags[@]}" "$@" &
wait $!
