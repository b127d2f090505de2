# Small helpers shared by the folders of the tree.

# GoogleTest: the system package natively; built from Debian's sources for Win32.
macro(pq_find_gtest)
  if(WIN32)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest ALIAS gtest)
      add_library(GTest::gtest_main ALIAS gtest_main)
      add_library(GTest::gmock ALIAS gmock)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endmacro()

# pq_add_gtest(NAME name SOURCES ... LIBS ... [LABELS ...])
# One test executable, run by CTest as one test. In the win32 build it runs
# under Wine (the toolchain sets the emulator) and carries the label "wine".
function(pq_add_gtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(labels unit ${T_LABELS})
  if(WIN32)
    list(APPEND labels wine)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${labels}" TIMEOUT 600)
endfunction()

# pq_without_sanitizers(target)
# Drops the sanitizer flags that the folder's options gave the target: for a
# test whose work is all in an uninstrumented library, where they only cost time.
function(pq_without_sanitizers target)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${target} ${property})
    if(options)
      list(FILTER options EXCLUDE REGEX "sanitize|omit-frame-pointer")
      set_target_properties(${target} PROPERTIES ${property} "${options}")
    endif()
  endforeach()
endfunction()

# pq_add_vst_module(NAME name SOURCES ... LIBS ...)
# A plug-in module a host loads: exports VSTPluginMain, main (the same function)
# and MAIN; everything else stays hidden.
set(PQ_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(pq_add_vst_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${M_NAME} SHARED ${M_SOURCES})
  target_link_libraries(${M_NAME} PRIVATE ${M_LIBS})
  if(WIN32)
    target_sources(${M_NAME} PRIVATE ${PQ_CMAKE_DIR}/vstplugin.def)
    set_target_properties(${M_NAME} PROPERTIES PREFIX "")
  else()
    target_link_options(${M_NAME} PRIVATE -Wl,--version-script=${PQ_CMAKE_DIR}/vstplugin.map)
    set_target_properties(${M_NAME} PROPERTIES LINK_DEPENDS ${PQ_CMAKE_DIR}/vstplugin.map)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/resources.cmake)
