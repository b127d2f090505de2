# Sourced by the scripts: a private Wine prefix inside the build folder.
export WINEPREFIX="${PQ_ROOT}/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

pq_wine_init() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  pq_wine_fonts
}

# The prefix has no Windows fonts; the editor asks for "Courier New" and
# "Arial", and GDI+ finds a face by its exact name only. Wine's replacements
# give those names to the Liberation faces (fonts-liberation), as fontconfig
# does for cairo.
pq_wine_fonts() {
  local marker="$WINEPREFIX/.pq-font-replacements"
  [ -f "$marker" ] && return 0
  local key='HKCU\Software\Wine\Fonts\Replacements'
  wine reg add "$key" /v "Courier New" /t REG_SZ /d "Liberation Mono" /f >/dev/null 2>&1 || return 0
  wine reg add "$key" /v "Arial" /t REG_SZ /d "Liberation Sans" /f >/dev/null 2>&1 || true
  wine reg add "$key" /v "Times New Roman" /t REG_SZ /d "Liberation Serif" /f >/dev/null 2>&1 || true
  wineserver -w || true
  touch "$marker"
}
