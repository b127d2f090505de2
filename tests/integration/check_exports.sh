#!/usr/bin/env bash
# check_exports.sh so|dll MODULE [TOOL]
# A Linux module exports exactly VSTPluginMain, main and MAIN (nm -D
# --defined-only). A Windows DLL exports the same three undecorated and imports
# system DLLs only (objdump -p). Answers 77 (skipped) when the module or the
# tool is not there, 1 with one line per fault otherwise.
set -u
export LC_ALL=C
kind=$1 module=$2 tool=${3:-}
[ -f "$module" ] || { echo "skipped: no $module"; exit 77; }

fail=0
fault() { echo "fault: $*"; fail=1; }

if [ "$kind" = so ]; then
  tool=${tool:-nm}
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
  exports=$("$tool" -D --defined-only "$module" | awk '$2 ~ /^[TtWiu]$/ || $2 ~ /^[A-Z]$/ {print $3}' | sort | tr '\n' ' ')
  [ "$exports" = "MAIN VSTPluginMain main " ] || fault "exports are '$exports', expected 'MAIN VSTPluginMain main '"
else
  tool=${tool:-i686-w64-mingw32-objdump}
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
  dump=$("$tool" -p "$module")
  exports=$(echo "$dump" | awk '/^\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && /^[ \t]*\[/ {print $NF; next} on {on=0}' | sort | tr '\n' ' ')
  [ "$exports" = "MAIN VSTPluginMain main " ] || fault "exports are '$exports', expected 'MAIN VSTPluginMain main '"
  allowed='^(kernel32|user32|gdi32|gdiplus|ole32|oleaut32|shlwapi|shell32|msvcrt|advapi32|comctl32|comdlg32|msimg32|winmm|ws2_32|version|uxtheme|ntdll|api-ms-win-[a-z0-9-]+)\.dll$'
  for dll in $(echo "$dump" | awk '/DLL Name:/ {print tolower($3)}'); do
    [[ "$dll" =~ $allowed ]] || fault "imports $dll, which is not a system DLL"
  done
fi
[ $fail -eq 0 ] && echo "ok: $module"
exit $fail
