#!/usr/bin/env bash
# The demo: builds the plug-in, plays ten seconds of a signal made for it through
# our host, and prints what it did. The DLL runs in vsthost.exe under Wine; where
# Wine is absent, the Linux module runs in vsthost.
#
#   scripts/demo.sh [OUTDIR] [--precomp on|off] [--prefilter on|off] [--mono on|off]
#                   [--bypass on|off] [--input FILE.wav] [--native]
#
# Writes in.wav, out.wav and editor.png into OUTDIR (default: the current folder).
# PQ_BUILD_WIN32, PQ_BUILD_RELEASE and PQ_BUILD_NATIVE choose other build folders
# than the presets' own.
set -euo pipefail
PQ_ROOT="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  sed -n '6,9p' "$0" | sed 's/^# \{0,1\}//'
  exit "${1:-0}"
}

fail() {
  echo "demo: $*" >&2
  exit 1
}

# A switch's parameter value: 0 turns the first three stages on, 1 the bypass.
switch_value() {
  local name=$1 state=$2 on_value=$3
  case "$state" in
    on) echo "$on_value" ;;
    off) echo $((1 - on_value)) ;;
    *) fail "$name takes on or off, not '$state'" ;;
  esac
}

# The sample rate in the fmt chunk of a RIFF/WAVE file.
wav_rate() {
  local file=$1 at=12 size id total
  [ "$(head -c 4 "$file")" = RIFF ] || return 1
  total=$(stat -c %s "$file")
  while [ $((at + 8)) -le "$total" ]; do
    id=$(dd if="$file" bs=1 skip="$at" count=4 2>/dev/null)
    size=$(od -An -tu4 -j $((at + 4)) -N 4 "$file" | tr -d ' ')
    if [ "$id" = "fmt " ]; then
      od -An -tu4 -j $((at + 12)) -N 4 "$file" | tr -d ' '
      return 0
    fi
    at=$((at + 8 + size + (size & 1)))
  done
  return 1
}

# The host's "levels.NAME.CHANNEL.FIELD: value" lines as one table row per channel.
print_levels() {
  awk -F': ' '
    function shown(value, format) { return value ~ /inf/ ? "-inf" : sprintf(format, value) }
    /^levels\.[a-z]+\.[0-9]+\./ {
      split($1, key, ".")
      row = key[2] " " key[3]
      field = substr($1, length("levels." key[2] "." key[3] ".") + 1)
      value[row, field] = $2
      if (!(row in seen)) { seen[row] = 1; rows[++count] = row }
    }
    END {
      printf "\n%-8s %-6s %10s %9s %10s %9s %10s %14s\n", "file", "chan", "peak dBFS", "peak",
        "RMS dBFS", "RMS", "DC", "<60 Hz dBFS"
      for (i = 1; i <= count; ++i) {
        split(rows[i], part, " ")
        r = rows[i]
        printf "%-8s %-6s %10s %9s %10s %9s %10s %14s\n", part[1] ".wav",
          part[2] == 0 ? "left" : part[2] == 1 ? "right" : part[2],
          shown(value[r, "peak.dbfs"], "%+.2f"), shown(value[r, "peak"], "%.4f"),
          shown(value[r, "rms.dbfs"], "%+.2f"), shown(value[r, "rms"], "%.4f"),
          shown(value[r, "dc"], "%+.4f"), shown(value[r, "below60.dbfs"], "%+.2f")
      }
    }' "$1"
}

precomp=0 prefilter=0 mono=0 bypass=0
input="" outdir="." force_native=0
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage ;;
    --precomp) precomp=$(switch_value "$1" "${2-}" 0); shift ;;
    --prefilter) prefilter=$(switch_value "$1" "${2-}" 0); shift ;;
    --mono) mono=$(switch_value "$1" "${2-}" 0); shift ;;
    --bypass) bypass=$(switch_value "$1" "${2-}" 1); shift ;;
    --input) input=${2-}; [ -n "$input" ] || fail "--input needs a file"; shift ;;
    --native) force_native=1 ;;
    -*) echo "demo: unknown option $1" >&2; usage 64 ;;
    *) outdir=$1 ;;
  esac
  shift
done

if [ -n "$input" ]; then
  [ -f "$input" ] || fail "no such file: $input"
  input=$(cd "$(dirname "$input")" && pwd)/$(basename "$input")
  case "$input" in *,*) fail "the host reads commas as separators; rename $input" ;; esac
  rate=$(wav_rate "$input") || fail "not a WAV file: $input"
else
  rate=44100
fi
mkdir -p "$outdir"
outdir=$(cd "$outdir" && pwd)

cd "$PQ_ROOT"
scripts/install-deps.sh
use_wine=0
if [ $force_native -eq 0 ] && command -v wine >/dev/null && command -v i686-w64-mingw32-g++-posix >/dev/null; then
  use_wine=1
fi

if [ $use_wine -eq 1 ]; then
  build=${PQ_BUILD_WIN32:-$PQ_ROOT/build/win32}
  cmake --preset win32 -B "$build" >/dev/null
  cmake --build "$build" --target vsthost quentarophonics
  . scripts/wine-env.sh
  pq_wine_init
  run=(wine "$build/host/vsthost.exe" "$build/effect/quentarophonics.dll")
else
  echo "demo: no Wine here, so the Linux module plays instead of the DLL"
  build=${PQ_BUILD_RELEASE:-$PQ_ROOT/build/native-release}
  cmake --preset native-release -B "$build" >/dev/null
  cmake --build "$build" --target vsthost quentarophonics
  run=("$build/host/vsthost" "$build/effect/libquentarophonics.so")
fi

if [ -n "$input" ]; then
  source_words="wav,in=$input"
else
  source_words="demo,frames=$((10 * rate))"
fi
actions=(open "rate=$rate" block=512 resume
  "set=0,$precomp" "set=1,$prefilter" "set=2,$mono" "set=3,$bypass"
  "process=$source_words,save-in=in.wav,out=out.wav"
  levels=in.wav,in levels=out.wav,out)

# Under Wine the editor is a real window: it is pictured in the same session,
# after the signal has played, so its meters show how the signal ended.
display_run=()
if [ $use_wine -eq 1 ]; then
  if [ -n "${DISPLAY:-}" ]; then
    actions+=(editor-open editor-idle=15,30 editor-shot=editor.bmp editor-close)
  elif command -v xvfb-run >/dev/null; then
    display_run=(xvfb-run -a -s '-screen 0 1024x768x24')
    actions+=(editor-open editor-idle=15,30 editor-shot=editor.bmp editor-close)
  fi
fi

log="$outdir/vsthost.txt"
cd "$outdir"
rm -f editor.bmp
status=0
"${display_run[@]}" "${run[@]}" "${actions[@]}" >"$log" 2>"$outdir/vsthost.err" || status=$?
tr -d '\r' <"$log" >"$log.tmp" && mv "$log.tmp" "$log"
if [ $status -ne 0 ]; then
  # The editor comes last: when only it failed, the sound and its levels stand.
  grep -q '^levels\.out\.' "$log" || { cat "$log" "$outdir/vsthost.err" >&2; fail "the host stopped"; }
  echo "demo: no editor picture ($(grep -m1 '^error: ' "$log" || echo "the host stopped"))"
fi
if [ $use_wine -eq 1 ] && [ ${#display_run[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ]; then
  echo "demo: no editor picture (no X display and no xvfb-run)"
fi

if [ -f editor.bmp ]; then
  convert editor.bmp editor.png && rm -f editor.bmp
elif [ $use_wine -eq 0 ]; then
  # The Linux host has no window: the editor is painted on the kit's windowless
  # frame by the picture tool, after a sine of its own has played.
  picture=${PQ_BUILD_NATIVE:-$PQ_ROOT/build/native}
  (cd "$PQ_ROOT" && cmake --preset native -B "$picture" >/dev/null &&
    cmake --build "$picture" --target pq_render_editor >/dev/null) &&
    "$picture/tests/picture/pq_render_editor" editor.png >/dev/null 2>&1 ||
    echo "demo: no editor picture (the picture tool did not build or run)"
fi

echo
echo "switches: pre-compression $([ "$precomp" = 0 ] && echo on || echo off)," \
  "pre-filter $([ "$prefilter" = 0 ] && echo on || echo off)," \
  "mono $([ "$mono" = 0 ] && echo on || echo off), bypass $([ "$bypass" = 1 ] && echo on || echo off)"
echo "module:   ${run[-1]}"
print_levels "$log"
echo
for file in in.wav out.wav editor.png; do
  [ -f "$file" ] && echo "wrote $outdir/$file"
done
