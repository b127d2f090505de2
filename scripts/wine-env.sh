# Sourced by the scripts: the Wine environment of the win32 build folder
# (PQ_BUILD_WIN32, or build/win32), as its configure step wrote it from
# cmake/wine.cmake, so the scripts and CTest share one prefix inside that
# folder. Configure the win32 build before sourcing this.
pq_wine_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pq_wine_build="${PQ_BUILD_WIN32:-$pq_wine_root/build/win32}"
if [ -f "$pq_wine_build/wine-env.sh" ]; then
  . "$pq_wine_build/wine-env.sh"
else
  echo "no Wine environment in $pq_wine_build: configure the win32 build first" >&2
  return 1
fi

# Makes the prefix once, as the tests' fixture does.
pq_wine_init() {
  "$pq_wine_root/scripts/wine-prefix.sh" >/dev/null
}
