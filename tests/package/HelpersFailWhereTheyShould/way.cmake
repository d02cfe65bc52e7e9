# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# The checks the ways are made of, each given what it must refuse, in a
# process of its own: a helper that stopped checking would pass every way.
find_program(true_program true NO_CACHE)
if(NOT true_program)
  skip("no true program to stand for one that prints nothing")
  return()
endif()
file(MAKE_DIRECTORY "${here}/built")
file(WRITE "${here}/built/CMakeCache.txt" "CMAKE_BUILD_TYPE:STRING=Release\n")
file(WRITE "${here}/built/built-Release.cmake" "set(linked [[/prefix/lib/${release_archive}]])\n")
set(cases
  "step fails on a failed command|step(\"a command that fails\" \"${CMAKE_COMMAND}\" -E false)"
  "expect_prints fails on another text|expect_prints(\"${true_program}\" \"2.5-2i\")"
  "expect_links fails on another archive|expect_links(\"${here}/built\" \"${debug_archive}\")")
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)[|](.*)$" _ "${case}")
  set(what "${CMAKE_MATCH_1}")
  set(call "${CMAKE_MATCH_2}")
  string(MAKE_C_IDENTIFIER "${what}" name)
  # A folder of its own, whose name is the script's way: the helpers clear
  # WORK/WAY, which is then no folder of this way's.
  set(script "${here}/scripts/${name}/check.cmake")
  file(WRITE "${script}" "include([[${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake]])\n${call}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DSETTINGS=${SETTINGS}" -P "${script}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(FATAL_ERROR "the helpers no longer check: ${what} did not")
  endif()
  message(STATUS "${what}")
endforeach()
