# Cross build of the 32-bit Windows plug-in with mingw-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# The -posix flavour: the win32 thread model lacks std::mutex, std::thread and std::call_once.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The Wine environment of the tests that run this way: cmake/wine.cmake.
find_program(PQ_WINE wine)
if(PQ_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PQ_WINE})
endif()
