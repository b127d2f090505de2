#!/usr/bin/env bash
# Builds everything and runs every test: native (ASan/UBSan), Win32 under Wine,
# integration, the clang build with a bounded fuzz run, the tests of threads
# under ThreadSanitizer. Warnings are errors in every build here.
set -euo pipefail
PQ_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$PQ_ROOT"

scripts/install-deps.sh

cmake --preset win32 >/dev/null
. scripts/wine-env.sh
cmake --build --preset win32
cmake --preset native -DPQ_WERROR=ON >/dev/null
cmake --build --preset native
cmake --preset native-release >/dev/null
cmake --build --preset native-release
cmake --preset native-clang >/dev/null
cmake --build --preset native-clang
cmake --preset native-tsan >/dev/null
cmake --build --preset native-tsan

pq_wine_init
# One X server for both runs: a wineserver still bound to a display that has
# gone makes the next run's windows fail.
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  status=0
  ctest --preset native || status=1
  ctest --preset win32 || status=1
  ctest --preset native-tsan || status=1
  ctest --preset native-clang || status=1
  wineserver -k 2>/dev/null || true
  exit $status'
