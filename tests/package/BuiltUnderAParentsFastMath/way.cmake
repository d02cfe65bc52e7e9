# SPDX-License-Identifier: MIT
# label: module
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# The module's interface unit, too, is compiled with the library's flags
# after the parent's.
parent_fast_math_way(-DCOMPLEX_DEMO_BUILD_MODULE=ON)
