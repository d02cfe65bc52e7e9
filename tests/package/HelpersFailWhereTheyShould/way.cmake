# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# The checks the ways are made of, each given what it must refuse, in a
# process of its own: a helper that stopped checking would pass every way.
# (cmake run alone prints its usage and exits 0: a program that prints
# another text.) This way has no skip regex of its own, and never skips.
# run_helpers(NAME CODE OUTPUT STATUS): CODE run after the helpers are
# included, in a script of its own in a folder of its own (the helpers
# clear WORK/WAY, which is then no folder of this way's); its output and
# exit status.
function(run_helpers name code output status)
  set(script "${here}/scripts/${name}/check.cmake")
  file(WRITE "${script}" "include([[${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake]])\n${code}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DSETTINGS=${SETTINGS}" -P "${script}"
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
  set(${output} "${printed}" PARENT_SCOPE)
  set(${status} "${result}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${here}/built")
file(WRITE "${here}/built/CMakeCache.txt" "CMAKE_BUILD_TYPE:STRING=Release\n")
file(WRITE "${here}/built/built-Release.cmake" "set(linked [[/prefix/lib/${release_archive}]])\n")
# Each case: what must fail, the text its failure must print, the call.
set(cases
  "step fails on a failed command|failed (1)|step(\"a command that fails\" \"${CMAKE_COMMAND}\" -E false)"
  "expect_prints fails on another text|expected '2.5-2i'|expect_prints(\"${CMAKE_COMMAND}\" \"2.5-2i\")"
  "expect_links fails on another archive|not ${debug_archive}|expect_links(\"${here}/built\" \"${debug_archive}\")")
# Where nm reads the exports, an nm that lists the symbol it is given, for
# a library that exports one of ours, and one that exports another's.
if(NM)
  file(WRITE "${here}/nm" "#!/bin/sh\nfor last; do :; done\necho \"0000000000001139 T $last\"\n")
  file(CHMOD "${here}/nm" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  foreach(exported IN ITEMS "of ours|complex_demo::Complex::display() const" "beside its own|other::f()")
    string(REPLACE "|" ";" exported "${exported}")
    list(GET exported 0 text)
    list(GET exported 1 symbol)
    list(APPEND cases "expect_exports_nothing_of_ours fails on a library that exports ${symbol}|exports these ${text}|set(NM [[${here}/nm]])
expect_exports_nothing_of_ours([[${symbol}]])")
  endforeach()
endif()
set(failures "")
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)$" _ "${case}")
  set(what "${CMAKE_MATCH_1}")
  set(text "${CMAKE_MATCH_2}")
  set(call "${CMAKE_MATCH_3}")
  string(MAKE_C_IDENTIFIER "${what}" name)
  run_helpers(${name} "${call}" output status)
  # CMake folds a message's lines at spaces.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  string(FIND "${flat}" "${text}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the helpers no longer check: ${what} did not, with '${text}' (exit ${status}):\n${output}")
  endif()
  string(APPEND failures "${output}\n")
  message(STATUS "${what}")
endforeach()

# skip_unless_nm skips where nm is not known, and only there.
foreach(nm_case IN ITEMS "known|[[nm]]|ran on" "unknown|\"\"|SKIPPED:")
  string(REPLACE "|" ";" nm_case "${nm_case}")
  list(GET nm_case 0 name)
  list(GET nm_case 1 value)
  list(GET nm_case 2 text)
  run_helpers(nm_${name} "set(NM ${value})\nskip_unless_nm(\"checking\")\nmessage(\"ran on\")" output _)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1 OR (name STREQUAL "known" AND output MATCHES "SKIPPED:"))
    message(FATAL_ERROR "skip_unless_nm with nm ${name} printed, where it should print '${text}':\n${output}")
  endif()
endforeach()
message(STATUS "skip_unless_nm skips where nm is unknown, and only there")

# A failure must not read as a skip: no ctest skip regex of a way here
# matches what those failures print, and each matches what skip() prints.
run_helpers(skips "skip(\"a tool is missing\")" skipped _)
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}" --show-only=json-v1
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON test GET "${listing}" tests ${index} name)
  string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${index} properties)
  string(JSON property_count ERROR_VARIABLE none LENGTH "${properties}")
  if(none OR property_count EQUAL 0)
    continue()
  endif()
  math(EXPR last_property "${property_count} - 1")
  foreach(property RANGE ${last_property})
    string(JSON property_name GET "${properties}" ${property} name)
    if(NOT property_name STREQUAL "SKIP_REGULAR_EXPRESSION")
      continue()
    endif()
    string(JSON regexes GET "${properties}" ${property} value)
    string(JSON regex_count LENGTH "${regexes}")
    math(EXPR last_regex "${regex_count} - 1")
    foreach(regex_index RANGE ${last_regex})
      string(JSON regex GET "${regexes}" ${regex_index})
      if(NOT skipped MATCHES "${regex}")
        message(FATAL_ERROR "${test}'s skip regex '${regex}' does not match what skip() prints: ${skipped}")
      endif()
      if(failures MATCHES "${regex}")
        message(FATAL_ERROR "${test}'s skip regex '${regex}' matches what a failed check prints, "
          "which ctest would then count as skipped:\n${failures}")
      endif()
    endforeach()
  endforeach()
endforeach()
message(STATUS "no way's skip regex matches a failure, and each matches a skip")
