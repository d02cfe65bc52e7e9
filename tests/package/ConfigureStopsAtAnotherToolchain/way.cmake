# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# What a preset says when its compiler is not the one it names: on
# Windows, with the prompt to start from. Any toolchain matches "*".
foreach(case IN ITEMS "refused:NoSuchCompiler *" "hint:NoSuchCompiler * Windows 64-bit" "accepted:*")
  string(REGEX MATCH "^([a-z]+):(.*)$" _ "${case}")
  set(verdict ${CMAKE_MATCH_1})
  set(expected "${CMAKE_MATCH_2}")
  file(REMOVE_RECURSE "${here}/build")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${here}/build" ${forwarded}
    "-DCOMPLEX_DEMO_EXPECTED_TOOLCHAIN=${expected}" -DBUILD_TESTING=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  if(verdict STREQUAL "accepted" AND NOT status EQUAL 0)
    message(FATAL_ERROR "the toolchain '${expected}' was refused:\n${output}")
  elseif(NOT verdict STREQUAL "accepted" AND (status EQUAL 0 OR NOT flat MATCHES "This build is for"))
    message(FATAL_ERROR "the toolchain '${expected}' was not refused with the reason:\n${output}")
  elseif(verdict STREQUAL "hint" AND NOT flat MATCHES "Launch-VsDevShell.ps1 -Arch amd64")
    message(FATAL_ERROR "a Windows toolchain's refusal does not name the prompt:\n${output}")
  endif()
  message(STATUS "'${expected}': ${verdict}")
endforeach()
