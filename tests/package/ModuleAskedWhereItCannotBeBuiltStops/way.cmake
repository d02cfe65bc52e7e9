# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# COMPLEX_DEMO_BUILD_MODULE asked for with a generator that builds no
# modules (Make) stops the configure, naming what is missing.
find_program(make_program make NO_CACHE)
if(NOT CMAKE_HOST_UNIX OR NOT make_program)
  skip("Unix Makefiles, the generator this test asks for, needs a Unix host and make")
  return()
endif()
set(build "${here}/build")
file(REMOVE_RECURSE "${build}")
set(toolchain "${forwarded}")
list(FILTER toolchain INCLUDE REGEX "^-DCMAKE_(CXX|C)_COMPILER")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" -G "Unix Makefiles" ${toolchain}
    -DCOMPLEX_DEMO_BUILD_MODULE=ON -DBUILD_TESTING=OFF
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps the message's lines.
string(REGEX REPLACE "[ \n]+" " " output "${output}")
# The configure's first error is ours, and it is an error.
string(FIND "${output}" "CMake Error" first_error)
set(from_first_error "")
if(first_error GREATER -1)
  string(SUBSTRING "${output}" ${first_error} -1 from_first_error)
endif()
if(status EQUAL 0 OR NOT from_first_error MATCHES
    "^CMake Error at [^ ]*cmake/module\\.cmake:[0-9]+ \\(message\\): complex-demo: COMPLEX_DEMO_BUILD_MODULE is ON, but the module needs "
    OR NOT output MATCHES "(the Ninja or the Visual Studio generator)")
  message(FATAL_ERROR "configuring with COMPLEX_DEMO_BUILD_MODULE ON under Make did not stop naming the generator:\n${output}")
endif()
message(STATUS "COMPLEX_DEMO_BUILD_MODULE ON under Make stops: ${CMAKE_MATCH_1}")
