# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit Windows with MinGW-w64 (Debian:
# g++-mingw-w64-i686-posix) and runs the programs under 32-bit wine (wine32).
set(COMPLEX_DEMO_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
