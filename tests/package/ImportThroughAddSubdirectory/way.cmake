# SPDX-License-Identifier: MIT
# label: module
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

import_way(-DCOMPLEX_DEMO_FROM=add_subdirectory "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}")
