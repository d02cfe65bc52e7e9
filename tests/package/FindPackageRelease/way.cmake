# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

find_package_way(Release)
