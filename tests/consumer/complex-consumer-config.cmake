# SPDX-License-Identifier: MIT
# The consumer's package: its library links complex-demo::complex, so the
# package finds complex-demo first.
include(CMakeFindDependencyMacro)
find_dependency(complex-demo 2.0)
include("${CMAKE_CURRENT_LIST_DIR}/complex-consumer-targets.cmake")
