#!/usr/bin/env bash
# compare_builds.sh [ROUNDS]
# Runs the effect timing program of the native-release build and, under Wine,
# that of the win32 build, in turns, and prints each build's ns per stereo
# frame (the fastest repetition of each round) and the ratio DLL / native:
# minimum and median over the rounds.
set -euo pipefail
PQ_ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$PQ_ROOT/scripts/wine-env.sh"
pq_wine_init
rounds=${1:-5}
native="$PQ_ROOT/build/native-release/bench/effect/effect_timing"
dll="$PQ_ROOT/build/win32/bench/effect/effect_timing.exe"
ratios=()
for ((i = 0; i < rounds; ++i)); do
  n=$("$native" 5 | awk '/^min:/ {print $2}')
  w=$(wine "$dll" 5 | tr -d '\r' | awk '/^min:/ {print $2}')
  r=$(awk -v a="$w" -v b="$n" 'BEGIN {printf "%.3f", a / b}')
  echo "round $i: native $n ns/frame, DLL under Wine $w ns/frame, ratio $r"
  ratios+=("$r")
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{r[NR] = $1} END {printf "ratio DLL / native: min %.3f, median %.3f\n", r[1], r[int((NR + 1) / 2)]}'
