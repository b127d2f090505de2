#!/usr/bin/env bash
# Makes the private Wine prefix named by WINEPREFIX, the one way it is made:
# by the CTest fixture of either tree and by the scripts (scripts/wine-env.sh).
# Once, before the Wine tests run in parallel (each would otherwise start
# creating it at the same time); a lock keeps two trees' fixtures from making
# it together. Then waits for a wineserver left over from an earlier run: its
# desktop process may still hold the X display of an Xvfb that is gone, and new
# windows would fail to open there. Nothing to do, and no failure, when wine is
# not installed.
set -u
command -v wine >/dev/null || { echo "no wine: nothing to prepare"; exit 0; }
: "${WINEPREFIX:?the Wine environment is not set}"
mkdir -p "$(dirname "$WINEPREFIX")"

makePrefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    # The registry files appear only when the server writes them out.
    timeout 60 wineserver -w || true
  fi
  [ -f "$WINEPREFIX/system.reg" ] || { echo "could not make the Wine prefix at $WINEPREFIX"; exit 1; }

  # The prefix has no Windows fonts; the editor asks for "Courier New" and
  # "Arial", and GDI+ finds a face by its exact name only. Wine's replacements
  # give those names to the Liberation faces (fonts-liberation), as fontconfig
  # does for cairo.
  marker="$WINEPREFIX/.pq-font-replacements"
  if [ ! -f "$marker" ]; then
    key='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$key" /v "Courier New" /t REG_SZ /d "Liberation Mono" /f >/dev/null 2>&1 &&
      wine reg add "$key" /v "Arial" /t REG_SZ /d "Liberation Sans" /f >/dev/null 2>&1 &&
      wine reg add "$key" /v "Times New Roman" /t REG_SZ /d "Liberation Serif" /f >/dev/null 2>&1 ||
      { echo "could not add the font replacements to $WINEPREFIX"; exit 1; }
    timeout 60 wineserver -w || true
    touch "$marker"
  fi
}

exec 9>"$WINEPREFIX.lock"
flock 9
# Without the lock's descriptor: a wineserver that kept it would hold the lock
# for as long as it runs.
makePrefix 9>&- || exit 1
timeout 60 wineserver -w || echo "a wineserver of this prefix is still busy; going on"
echo "wine prefix ready: $WINEPREFIX"
