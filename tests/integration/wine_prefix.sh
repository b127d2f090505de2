#!/usr/bin/env bash
# Makes the private Wine prefix once, with the crash dialog off, before the Wine
# tests run in parallel (each would otherwise start creating it at the same time).
# Then waits for a wineserver left over from an earlier run: its desktop process
# may still hold the X display of an Xvfb that is gone, and new windows would
# fail to open there. Nothing to do, and no failure, when wine is not installed.
set -u
command -v wine >/dev/null || { echo "no wine: nothing to prepare"; exit 0; }
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "could not make the Wine prefix at $WINEPREFIX"; exit 1; }
timeout 60 wineserver -w || echo "a wineserver of this prefix is still busy; going on"
echo "wine prefix ready: $WINEPREFIX"
