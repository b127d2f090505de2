# The one Wine set-up of every test that runs Windows code, in either tree.
#
# The prefix lives in the win32 build folder. The win32 tree runs its test
# programs under Wine itself (the toolchain's emulator); the native tree's
# integration tests drive that tree's vsthost.exe and DLL, found through
# PQ_WIN32_DIR, and find the prefix the same way.
if(WIN32)
  set(PQ_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
elseif(PQ_WIN32_DIR)
  set(PQ_WINE_PREFIX ${PQ_WIN32_DIR}/wineprefix)
else()
  set(PQ_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
endif()

# No install prompts for .NET or Gecko, no debug chatter on stderr, and the
# 32-bit prefix the DLL and the test programs need.
set(PQ_WINE_ENV
  WINEPREFIX=${PQ_WINE_PREFIX}
  WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml=
  WINEARCH=win32)

# NAME=VALUE at its first "=": a value may hold one too, and a regex
# replacement anchored at ^ would strip it again past the first match.
function(pq_wine_split variable name_out value_out)
  string(FIND "${variable}" "=" at)
  string(SUBSTRING "${variable}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${variable}" ${at} -1 value)
  set(${name_out} ${name} PARENT_SCOPE)
  set(${value_out} "${value}" PARENT_SCOPE)
endfunction()

set(PQ_WINE_PREFIX_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-prefix.sh)
cmake_path(NORMAL_PATH PQ_WINE_PREFIX_SCRIPT)

# The same environment for the scripts (demo, test, timing), written where
# they find the build folder: scripts/wine-env.sh sources it.
if(WIN32)
  set(pq_lines "# Written by CMake from cmake/wine.cmake; sourced through scripts/wine-env.sh.\n")
  foreach(variable ${PQ_WINE_ENV})
    pq_wine_split(${variable} name value)
    string(APPEND pq_lines "export ${name}='${value}'\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-env.sh CONTENT "${pq_lines}" @ONLY)
endif()

# pq_wine_prefix_fixture()
# The test that makes the prefix before any Wine test of this tree runs, so
# that a plain `ctest` makes the same prefix as the scripts do; it does
# nothing once the prefix is ready. A native tree without a win32 folder has
# no Wine test that can run (they skip), so it makes no prefix.
function(pq_wine_prefix_fixture)
  if(NOT WIN32 AND NOT PQ_WIN32_DIR)
    return()
  endif()
  add_test(NAME wine.prefix COMMAND ${PQ_WINE_PREFIX_SCRIPT})
  set_tests_properties(wine.prefix PROPERTIES
    LABELS wine
    TIMEOUT 300
    FIXTURES_SETUP pq_wine_prefix
    ENVIRONMENT "${PQ_WINE_ENV}")
endfunction()

# pq_wine_test(test ...)
# Gives each test the Wine environment and the prefix fixture, beside
# whatever environment of its own it has.
function(pq_wine_test)
  set(modifications "")
  foreach(variable ${PQ_WINE_ENV})
    pq_wine_split(${variable} name value)
    list(APPEND modifications "${name}=set:${value}")
  endforeach()
  foreach(test ${ARGN})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${modifications})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED pq_wine_prefix)
  endforeach()
endfunction()
