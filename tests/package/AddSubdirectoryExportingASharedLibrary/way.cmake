# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# BUILD_SHARED_LIBS=ON makes the consumer's libraries shared and leaves ours
# static. The parent builds our program too, which its install leaves out.
configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=add_subdirectory
  "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}" -DCONSUMER_EXPORTS=ON -DBUILD_SHARED_LIBS=ON
  -DCOMPLEX_DEMO_BUILD_PROGRAM=ON)
build("${here}/build")
expect_consumer_prints("${here}/build")
read_built("${here}/build")
get_filename_component(file "${linked}" NAME)
if(NOT file STREQUAL release_archive AND NOT file STREQUAL debug_archive)
  message(FATAL_ERROR "app links ${linked}, not our static archive")
endif()
expect_installs("${here}/build" "${here}/installed" OURS)
expect_downstream("${here}/installed" "")
