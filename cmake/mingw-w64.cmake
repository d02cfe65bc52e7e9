# SPDX-License-Identifier: MIT
# Cross-compiles for Windows with MinGW-w64 and runs the programs under wine
# (Debian: wine). COMPLEX_DEMO_MINGW_ARCH is x86_64 (the default; Debian:
# g++-mingw-w64-x86-64-posix) or i686, as cmake/mingw-w64-i686.cmake sets it
# (g++-mingw-w64-i686-posix, and wine32 to run its programs).
if(NOT DEFINED COMPLEX_DEMO_MINGW_ARCH)
  set(COMPLEX_DEMO_MINGW_ARCH x86_64)
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${COMPLEX_DEMO_MINGW_ARCH})

set(CMAKE_C_COMPILER ${COMPLEX_DEMO_MINGW_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${COMPLEX_DEMO_MINGW_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${COMPLEX_DEMO_MINGW_ARCH}-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${COMPLEX_DEMO_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each .exe carries its C++ and thread runtimes, so it runs without the
# MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine keeps its prefix in COMPLEX_DEMO_WINEPREFIX, by default in the build
# folder, not in the home folder. A prefix is wine's own state, the same for
# either width: the presets share out/wine, made once.
if(NOT COMPLEX_DEMO_WINEPREFIX)
  set(COMPLEX_DEMO_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR
  env "WINEPREFIX=${COMPLEX_DEMO_WINEPREFIX}" sh "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
