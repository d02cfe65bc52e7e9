# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

meson_way(CMake)
