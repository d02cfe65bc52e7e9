# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=add_subdirectory
  "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}")
build("${here}/build")
expect_consumer_prints("${here}/build")
expect_stays_its_own("${here}/build" "${here}/build/complex-demo")
expect_installs("${here}/build" "${here}/installed")
