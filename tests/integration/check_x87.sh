#!/usr/bin/env bash
# check_x87.sh DLL [ROOT...]
# The DLL's audio path computes on SSE2 only: no x87 instruction in the named
# functions (mangled names, by default the two processing callbacks and the
# effect's per-frame section) nor in any function they call directly, as
# i686-w64-mingw32-objdump -d shows them. The C++ runtime's exception and
# one-time initialisation support is not followed: it runs on no frame. The x87 unit's results depend on the
# precision the calling thread set, and mingw-w64's maths run there. Answers 77
# (skipped) when the DLL or the tool is not there, 1 with the offending
# functions otherwise.
set -u
export LC_ALL=C
dll=$1
shift
roots=${*:-__Z23Effect_ProcessReplacingP5CPluxPPfS2_i __Z29Effect_ProcessDoubleReplacingP5CPluxPPdS2_i __ZN13TVorpexEffect8doSampleEv}
tool=i686-w64-mingw32-objdump
[ -f "$dll" ] || { echo "skipped: no $dll"; exit 77; }
command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }

"$tool" -d --no-show-raw-insn "$dll" | awk -v roots="$roots" '
  function base(name) { sub(/\+0x[0-9a-f]+$/, "", name); sub(/\.cold$/, "", name); return name }
  /^[0-9a-f]+ <[^>]+>:$/ {
    fn = base(substr($2, 2, length($2) - 3)); seen[fn] = 1; next
  }
  fn != "" && /^ *[0-9a-f]+:\t/ {
    split($0, field, "\t"); split(field[2], word, " "); op = word[1]
    if (op ~ /^f/ && op !~ /^(fxsave|fxrstor|femms)/) { x87[fn]++; total++ }
    if (op ~ /^(call|jmp)/ && match(field[2], /<[^>]+>/)) {
      callee = base(substr(field[2], RSTART + 1, RLENGTH - 2))
      if (callee != fn && callee !~ /(__cxa_|_Unwind_|terminate|__gxx_personality|pthread_)/)
        calls[fn] = calls[fn] " " callee
    }
  }
  END {
    n = split(roots, queue, " ")
    for (i = 1; i <= n; i++) {
      if (!(queue[i] in seen)) { print "fault: no function " queue[i]; bad = 1 }
      reached[queue[i]] = 1
    }
    for (i = 1; i <= n; i++) {
      m = split(calls[queue[i]], next_, " ")
      for (j = 1; j <= m; j++)
        if (!(next_[j] in reached)) { reached[next_[j]] = 1; queue[++n] = next_[j] }
    }
    for (f in reached) if (x87[f] > 0) { print "fault: " x87[f] " x87 instructions in " f; bad = 1 }
    printf "audio path: %d functions; x87 instructions in the whole DLL: %d\n", n, total
    exit bad
  }'
status=$?
[ $status -eq 0 ] && echo "ok: $dll"
exit $status
