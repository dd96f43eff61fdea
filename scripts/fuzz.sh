#!/usr/bin/env bash
# Fuzzes the five decoders of outside input side by side, under sanitizers. Usage: fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}

scripts/install.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz-decoders sample
cd build/fuzz

mkdir -p corpus/{analytics,ads,catalog,bundle,template}
message() { printf '{"callbackMessageKeyFunctionName":"%s","%s":"x"}' "$1" "$2"; }
message OnUserDLDataSuccess callbackMessageKeyParameter >corpus/analytics/answer
message KV_RewardAd_DidReward callbackMessageKeyParameter >corpus/ads/answer
message KV_Init_Complete message >corpus/ads/init
cp sample/StreamingAssets/catalog.signed corpus/catalog/
cp sample/server/Android/catalog/meta_*.bundle corpus/bundle/
cp sample/content/*.prefab corpus/template/

declare -A fuzzers
for decoder in analytics ads catalog bundle template; do
    DECODER=$decoder PUBLIC_KEY=sample/public-key.pem tests/fuzz-decoders "corpus/$decoder" \
        -max_total_time="$seconds" -timeout=10 -artifact_prefix="$decoder-" 2>"$decoder.log" &
    fuzzers[$decoder]=$!
done

status=0
for decoder in "${!fuzzers[@]}"; do
    wait "${fuzzers[$decoder]}" || status=1
    echo "$decoder: $(tail -n 1 "$decoder.log") (build/fuzz/$decoder.log)"
done
exit $status
