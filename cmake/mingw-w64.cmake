# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64-posix) and runs the programs under wine (Debian: wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each .exe carries its C++ and thread runtimes, so it runs without the
# MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine keeps its prefix in the build folder, not in the home folder.
set(CMAKE_CROSSCOMPILING_EMULATOR
  env "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" sh "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
