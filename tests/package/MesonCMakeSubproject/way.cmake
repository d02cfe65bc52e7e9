# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

find_program(meson meson)
if(NOT meson)
  skip("Meson is not installed")
  return()
endif()
copy_checkout_or_skip("${here}/project/subprojects/complex-demo")
file(COPY "${consumer}/app.cpp" "${consumer}/cmake-subproject/meson.build" DESTINATION "${here}/project")
# Meson runs the CMake that runs this test (gate newest-cmake runs it with
# its newer releases).
file(WRITE "${here}/native.ini" "[binaries]\ncmake = '${CMAKE_COMMAND}'\n")
step("meson setup" ${CMAKE_COMMAND} -E env "CXX=${CXX}" "${meson}" setup --native-file "${here}/native.ini"
  "${here}/build" "${here}/project")
# Only the library, with nothing for Meson to warn of (the tests' targets
# would each draw "Unable to evaluate the cmake variable"), and nothing for
# CMake to warn of either.
file(READ "${here}/build/meson-logs/meson-log.txt" log)
if(log MATCHES "WARNING: Unable to evaluate|complex_demo_program")
  message(FATAL_ERROR "Meson's CMake module configured more than the library:\n${log}")
elseif(log MATCHES "CMake Warning")
  message(FATAL_ERROR "CMake ${CMAKE_VERSION} warns under Meson's CMake module:\n${log}")
endif()
step("meson compile" "${meson}" compile -C "${here}/build")
expect_prints("${here}/build/app${EXE_SUFFIX}")
