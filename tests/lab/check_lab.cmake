# SPDX-License-Identifier: MIT
# Test Lab.BuildsAndTestsOnItsOwn: the lab, written into a folder of its
# own as target complex_demo_lab writes it, configures, builds and passes
# its tests there, with the build's generator and compiler; with d - a
# keeping a.imag's sign, its loop fails, at that operator's cases.
#   cmake -DROOT=source -DWORK=folder "-DFORWARDED=a|b" -DGOOGLETEST_URL=url
#         -DGOOGLETEST_HASH=hash -P check_lab.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" forwarded "${FORWARDED}")
set(lab "${WORK}/lab")
execute_process(COMMAND ${CMAKE_COMMAND} "-DROOT=${ROOT}" "-DOUT=${lab}"
    "-DGOOGLETEST_URL=${GOOGLETEST_URL}" "-DGOOGLETEST_HASH=${GOOGLETEST_HASH}"
    -P "${CMAKE_CURRENT_LIST_DIR}/make_lab.cmake"
  COMMAND_ERROR_IS_FATAL ANY)

# loop(EXPECT): the README's configure and loop; EXPECT pass or fail.
function(loop expect)
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${lab}" -B "${lab}/build" ${forwarded}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the lab does not configure:\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${lab}/build" --target complex_demo_check --parallel
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect STREQUAL "pass" AND NOT status EQUAL 0)
    message(FATAL_ERROR "the lab's loop fails:\n${output}")
  elseif(expect STREQUAL "fail" AND status EQUAL 0)
    message(FATAL_ERROR "the lab's loop passes with d - a keeping a.imag's sign:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

loop(pass)
message(STATUS "the lab builds and passes its tests in ${lab}")

file(READ "${lab}/src/Complex.h" header)
string(REGEX REPLACE "(operator-\\(double d, Complex c\\)[^}]*)-c[.]imag" "\\1c.imag" planted "${header}")
if(planted STREQUAL header)
  message(FATAL_ERROR "the lab's src/Complex.h has no d - c that negates c.imag to plant a fault at")
endif()
file(WRITE "${lab}/src/Complex.h" "${planted}")
loop(fail)
if(NOT output MATCHES "d - a; yields")
  message(FATAL_ERROR "the lab's loop fails, but not at the cases of d - a:\n${output}")
endif()
message(STATUS "with d - a keeping a.imag's sign, the lab's loop fails at its cases")
