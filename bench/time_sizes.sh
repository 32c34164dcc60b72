#!/bin/sh
# Times the household analysis and the household and board redraws from outside, on the crowded
# scenes of crowded_scenes.h at every size, with the probes' --time:
#   bench/time_sizes.sh [BIN [CALLS]]      BIN: the build's bin folder (build/bin), CALLS: 200
# Writes the scenes to a temporary folder (benchscenes), then prints one line per probe and size:
#   case tiles {"calls": N, "p50_us": ..., "p99_us": ...}
# Each line is a process of its own, so a loaded machine shows in the spread between runs: run it
# twice and compare, or pair two builds' lines size by size.
set -eu
bin=${1:-build/bin}
calls=${2:-200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen
for tiles in 1 2 3 5 7 10; do
    "$bin/benchscenes" house "$tiles" "$dir/house$tiles.txt"
    "$bin/benchscenes" board "$tiles" "$dir/board$tiles.txt"
done
for tiles in 1 2 3 5 7 10; do
    echo "AnalyseHousehold $tiles $("$bin/houseprobe" --time "$calls" "$dir/house$tiles.txt")"
    echo "RedrawHouse $tiles $("$bin/houserender" --time "$calls" "$dir/house$tiles.txt" 2>/dev/null)"
    echo "RedrawBoard $tiles $("$bin/boardrender" --time "$calls" "$dir/board$tiles.txt" 2>/dev/null)"
done
