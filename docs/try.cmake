# SPDX-License-Identifier: MIT
# Tries the usual alternative that a section of docs/design.md rejects: copies
# this tree to out/try/N, applies docs/alternatives/N-*.patch there, builds
# it with its tests and shows what fails. The tree itself is left as it is.
#
#   cmake -P docs/try.cmake 7                section 7's alternative
#   cmake -DCHECK=ON -P docs/try.cmake 7     fail unless it fails as the patch says
#   cmake -DREFRESH=ON -P docs/try.cmake 7   rewrite the patch for the tree as it is
#                                            now, after a change it no longer applies to
#
# ctest runs each as the test Alternative.N-name (label alternatives), with
# SCRATCH, the copy's folder, in the build, FORWARDED, "|"-separated
# arguments that configure the copy as the build is configured, and BUILD,
# the copy's build folder within it (build by default). A test the
# Expect line names that this platform does not build is SKIPPED.
#
# Each patch says what must happen on a line of its own before the diff:
#   Expect: build stops: "REGEX"...  the build fails, and its messages match
#                                    each quoted REGEX
#   Expect: fails: TEST...           the build passes and each named test fails
# The copy builds with warnings as errors, as every gate builds. With CHECK,
# the section's "Held by:" paragraph in docs/design.md must name what the
# Expect line names: the messages of the checks that stop the build (in
# double quotes) and no test, or exactly the tests that fail.
# It needs git, and GoogleTest as the tests do.
cmake_minimum_required(VERSION 3.25)


set(section "")
foreach(index RANGE 1 ${CMAKE_ARGC})
  if(CMAKE_ARGV${index} STREQUAL "-P")
    math(EXPR after "${index} + 2")
    if(after LESS CMAKE_ARGC)
      set(section "${CMAKE_ARGV${after}}")
    endif()
  endif()
endforeach()
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/tests/apply_patch.cmake")
file(GLOB patches RELATIVE "${root}/docs/alternatives" "${root}/docs/alternatives/*.patch")
if(NOT section MATCHES "^[0-9]+$")
  list(JOIN patches "\n  " listed)
  message(FATAL_ERROR "Usage: cmake -P docs/try.cmake SECTION, one of:\n  ${listed}")
endif()
if(section LESS 10)
  set(section "0${section}")
endif()
list(FILTER patches INCLUDE REGEX "^${section}-")
if(NOT patches)
  message(FATAL_ERROR "docs/alternatives holds no patch for section ${section}")
endif()
list(GET patches 0 patch)
set(patch "${root}/docs/alternatives/${patch}")

file(STRINGS "${patch}" expect REGEX "^Expect: " LIMIT_COUNT 1)
file(STRINGS "${patch}" about REGEX "^Section " LIMIT_COUNT 1)
if(NOT expect MATCHES "^Expect: (build stops|fails): (.+)$")
  message(FATAL_ERROR "${patch} has no 'Expect: build stops: REGEX' or 'Expect: fails: TEST...' line")
endif()
set(kind "${CMAKE_MATCH_1}")
set(what "${CMAKE_MATCH_2}")
message(STATUS "${about}")
if(kind STREQUAL "build stops")
  string(REGEX MATCHALL "\"[^\"]+\"" stops "${what}")
  list(TRANSFORM stops REPLACE "^\"(.*)\"$" "\\1")
  if(NOT stops)
    message(FATAL_ERROR "${patch}: 'Expect: build stops:' names no \"message\"")
  endif()
else()
  separate_arguments(tests UNIX_COMMAND "${what}")
endif()

# The section's "Held by:" paragraph names the same holders.
if(CHECK)
  math(EXPR number "${section}")
  file(READ "${root}/docs/design.md" design)
  string(REGEX MATCH "\n## ${number}\. [^\n]*\n(.*)" _ "${design}")
  string(REGEX REPLACE "\n## .*" "" body "${CMAKE_MATCH_1}")
  string(REGEX MATCH "Held by:([^\n]|\n[^\n])*" held "${body}")
  if(NOT held)
    message(FATAL_ERROR "docs/design.md section ${number} has no 'Held by:' paragraph")
  endif()
  string(REGEX MATCHALL "`[A-Z][A-Za-z]*(\\.[A-Z][A-Za-z0-9-]+)+`" held_tests "${held}")
  list(TRANSFORM held_tests REPLACE "`" "")
  string(REGEX MATCHALL "\"[^\"]+\"" held_messages "${held}")
  list(TRANSFORM held_messages REPLACE "^\"(.*)\"$" "\\1")
  string(REPLACE "\n" " " held_messages "${held_messages}")
  set(mismatch "")
  if(kind STREQUAL "build stops")
    if(held_tests)
      string(APPEND mismatch "it names tests (${held_tests}), but the build stops before any runs\n")
    endif()
    if(NOT held_messages)
      string(APPEND mismatch "it names no check's \"message\"\n")
    endif()
    # Each message is the literal text within one of the Expect line's regexes.
    set(literals "${stops}")
    list(TRANSFORM literals REPLACE "\\\\(.)" "\\1")
    foreach(message IN LISTS held_messages)
      set(found OFF)
      foreach(literal IN LISTS literals)
        string(FIND "${literal}" "${message}" at)
        if(NOT at EQUAL -1)
          set(found ON)
        endif()
      endforeach()
      if(NOT found)
        string(APPEND mismatch "it names \"${message}\", which the Expect line does not\n")
      endif()
    endforeach()
  else()
    list(SORT held_tests)
    list(REMOVE_DUPLICATES held_tests)
    set(expected_tests "${tests}")
    list(SORT expected_tests)
    if(NOT held_tests STREQUAL expected_tests)
      string(APPEND mismatch "it names the tests '${held_tests}', the Expect line '${expected_tests}'\n")
    endif()
  endif()
  if(mismatch)
    message(FATAL_ERROR "docs/design.md section ${number}'s 'Held by:' differs from ${patch}:\n${mismatch}")
  endif()
endif()

# The copy: the files git knows of, as they are in the tree now.
set(scratch "${root}/out/try/${section}")
if(SCRATCH)
  set(scratch "${SCRATCH}")
endif()
string(REPLACE "|" ";" forwarded "${FORWARDED}")
if(NOT BUILD)
  set(BUILD build)
endif()
set(build "${scratch}/${BUILD}")
include("${root}/tests/copy_tree.cmake")
copy_tree("${root}" "${scratch}" no_copy)
if(no_copy)
  message("SKIPPED: ${no_copy}, and the copy to patch is made from the checkout by git")
  return()
endif()
# A repository of its own, so that git apply takes the patch's paths from it.
execute_process(COMMAND "${GIT_EXECUTABLE}" init -q WORKING_DIRECTORY "${scratch}")
# A refresh merges the patch into the tree as it is now, three ways, from the
# file it was made against (the checkout's history holds it), and writes the
# result back under the same Section and Expect lines.
if(REFRESH)
  execute_process(COMMAND "${GIT_EXECUTABLE}" add -A WORKING_DIRECTORY "${scratch}")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -c user.name=try -c user.email=try@localhost
    commit -q -m "the tree" WORKING_DIRECTORY "${scratch}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --git-path objects
    WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE objects OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(objects "${objects}" ABSOLUTE BASE_DIR "${root}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "GIT_ALTERNATE_OBJECT_DIRECTORIES=${objects}"
      "${GIT_EXECUTABLE}" apply --3way "${patch}"
    WORKING_DIRECTORY "${scratch}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${patch} does not merge into the tree as it is:\n${output}\n"
      "Edit the files in ${scratch} until the alternative is written as the section says (git "
      "marks the conflicts there), then put the output of: git -C \"${scratch}\" diff HEAD\n"
      "in ${patch}, under its Section and Expect lines. A clone without its history (--depth 1) "
      "lacks the files the patches were made against: git fetch --unshallow first.")
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" diff HEAD WORKING_DIRECTORY "${scratch}"
    OUTPUT_VARIABLE diff COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${patch}" old)
  string(FIND "${old}" "diff --git " at)
  string(SUBSTRING "${old}" 0 ${at} heading)
  file(WRITE "${patch}" "${heading}${diff}")
  math(EXPR number "${section}")
  message(STATUS "Rewrote ${patch}; check it with: cmake -DCHECK=ON -P docs/try.cmake ${number}")
  return()
endif()
# Applied by the code it replaces, so that an edit to comments or layout
# elsewhere leaves it applying (tests/apply_patch.cmake).
apply_patch("${patch}" "${scratch}" output)
if(output)
  math(EXPR number "${section}")
  message(FATAL_ERROR "${patch} no longer applies: ${output}\n"
    "Or rewrite it for the tree as it is with: cmake -DREFRESH=ON -P docs/try.cmake ${number}")
endif()
message(STATUS "Applied to ${scratch}; building it with its tests")

# objects_holding(BUILD STOPS OUT): in a Ninja build, the objects (as Ninja
# names them) whose source, or a header it includes from its own folder
# (or they do), holds the text of a check of STOPS: each regex's longest run of plain text,
# of at least 16 characters, that a source holds the start of (a message may
# be split over string literals). Where a regex has none, no object.
function(objects_holding build stops out)
  set(${out} "" PARENT_SCOPE)
  file(STRINGS "${build}/CMakeCache.txt" ninja REGEX "^CMAKE_GENERATOR:INTERNAL=Ninja$")
  if(NOT ninja OR NOT EXISTS "${build}/compile_commands.json")
    return()
  endif()
  # Each source's text, with its headers', and its object.
  file(READ "${build}/compile_commands.json" commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  set(sources "")
  foreach(index RANGE ${last})
    string(JSON source GET "${commands}" ${index} file)
    # The object, from the command line (-o, or cl's /Fo).
    string(JSON command GET "${commands}" ${index} command)
    if(NOT command MATCHES " (-o |[/-]Fo)([^ \"]+)" OR NOT EXISTS "${source}")
      continue()
    endif()
    set(object_${index} "${CMAKE_MATCH_2}")
    # The source and the headers it includes, as "name", from their own
    # folders, and theirs.
    set(content "")
    set(files "${source}")
    set(read "")
    while(files)
      list(POP_FRONT files file)
      if(file IN_LIST read OR NOT EXISTS "${file}")
        continue()
      endif()
      list(APPEND read "${file}")
      file(READ "${file}" text)
      string(APPEND content "${text}")
      get_filename_component(folder "${file}" DIRECTORY)
      string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
      list(TRANSFORM includes REPLACE "^#include \"(.*)\"$" "${folder}/\\1")
      list(APPEND files ${includes})
    endwhile()
    set(content_${index} "${content}")
    list(APPEND sources ${index})
  endforeach()
  set(objects "")
  foreach(stop IN LISTS stops)
    string(REGEX MATCHALL "[A-Za-z0-9 ,:'.-]+" runs "${stop}")
    set(by_length "")
    foreach(run IN LISTS runs)
      string(STRIP "${run}" run)
      string(LENGTH "${run}" length)
      if(length GREATER_EQUAL 16)
        math(EXPR key "100000 - ${length}")
        list(APPEND by_length "${key}|${run}")
      endif()
    endforeach()
    list(SORT by_length)
    set(holders "")
    foreach(entry IN LISTS by_length)
      string(REGEX REPLACE "^[0-9]+[|]" "" run "${entry}")
      string(SUBSTRING "${run}" 0 16 start)
      foreach(index IN LISTS sources)
        string(FIND "${content_${index}}" "${start}" at)
        if(NOT at EQUAL -1)
          list(APPEND holders "${object_${index}}")
        endif()
      endforeach()
      if(holders)
        break()
      endif()
    endforeach()
    if(NOT holders)
      return()
    endif()
    list(APPEND objects ${holders})
  endforeach()
  list(REMOVE_DUPLICATES objects)
  set(${out} "${objects}" PARENT_SCOPE)
endfunction()

# Debug: what each patch shows needs no optimiser, and it builds sooner.
execute_process(COMMAND ${CMAKE_COMMAND} -S "${scratch}" -B "${build}" ${forwarded}
    -DCMAKE_BUILD_TYPE=Debug -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF -DCOMPLEX_DEMO_WARNINGS_AS_ERRORS=ON
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the copy failed:\n${output}")
endif()
# A build that is to stop needs only the targets that hold the checks: the
# type's tests, and the library as a parent's fast-math flags build it.
# unmatched_stops(OUTPUT OUT): the regexes of the Expect line that OUTPUT
# does not match.
function(unmatched_stops output out)
  set(unmatched "")
  foreach(stop IN LISTS stops)
    if(NOT output MATCHES "${stop}")
      list(APPEND unmatched "${stop}")
    endif()
  endforeach()
  set(${out} "${unmatched}" PARENT_SCOPE)
endfunction()

set(targets "")
set(stopped OFF)
if(kind STREQUAL "build stops")
  set(targets --target complex_demo_test complex_demo_under_parent_flags)
  # Under Ninja, first the objects alone whose sources hold the checks' texts;
  # where they stop it as the Expect line says, nothing else is compiled.
  objects_holding("${build}" "${stops}" objects)
  if(objects)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --parallel --target ${objects}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    unmatched_stops("${output}" unmatched)
    if(NOT status EQUAL 0 AND NOT unmatched)
      set(stopped ON)
    endif()
  endif()
endif()
if(NOT stopped)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --config Debug --parallel ${targets}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()

# Shows each check that stopped the build as the reader meets it in the
# source: where it is, the comment above it, and the check itself.
function(show_checks_that_fired output stops)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: (fatal )?error: [^\n]*" errors "${output}")
  set(shown "")
  foreach(error IN LISTS errors)
    set(wanted OFF)
    foreach(stop IN LISTS stops)
      if(error MATCHES "${stop}")
        set(wanted ON)
      endif()
    endforeach()
    if(NOT wanted OR NOT error MATCHES "^(.+):([0-9]+):[0-9]+: (fatal )?error: (.*)$")
      continue()
    endif()
    set(file "${CMAKE_MATCH_1}")
    set(line ${CMAKE_MATCH_2})
    set(what "${CMAKE_MATCH_4}")
    if("${file}:${line}" IN_LIST shown OR NOT EXISTS "${file}")
      continue()
    endif()
    list(APPEND shown "${file}:${line}")
    # The file's lines, empty ones kept, with the characters that CMake's
    # lists give a meaning masked.
    file(READ "${file}" text)
    apply_patch_mask("${text}" text)
    string(REPLACE "\n" ";" lines "${text}")
    # The check to its ";" (a #error, from the #if or #elif that guards it),
    # and the comment lines just above it.
    math(EXPR first "${line} - 1")
    set(start ${first})
    list(GET lines ${first} text)
    if(text MATCHES "^ *#error")
      while(start GREATER 0)
        math(EXPR start "${start} - 1")
        list(GET lines ${start} text)
        if(text MATCHES "^ *# *(if|elif)")
          break()
        endif()
      endwhile()
    endif()
    while(start GREATER 0)
      math(EXPR above "${start} - 1")
      list(GET lines ${above} text)
      if(NOT text MATCHES "^ *//")
        break()
      endif()
      set(start ${above})
    endwhile()
    set(excerpt "")
    set(index ${start})
    list(LENGTH lines count)
    while(index LESS count)
      list(GET lines ${index} text)
      apply_patch_unmask("${text}" text)
      string(APPEND excerpt "  ${text}\n")
      if(index GREATER_EQUAL first AND (text MATCHES "(;|\\{)$" OR text MATCHES "^ *#error"))
        break()
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    file(RELATIVE_PATH name "${scratch}" "${file}")
    message(STATUS "The build stops at ${name}:${line}: ${what}\n${excerpt}")
  endforeach()
  if(NOT shown)
    string(REGEX MATCHALL "[^\n]*(error|Error)[^\n]*" errors "${output}")
    list(SUBLIST errors 0 12 errors)
    list(JOIN errors "\n" errors)
    message(STATUS "The build stops, as the section says:\n${errors}")
  endif()
endfunction()

# Shows what a failed test asserted: GoogleTest's failure lines, up to the
# test's FAILED line, or the test's whole output where it is no GoogleTest.
function(show_failed_assertion test output)
  string(REGEX MATCH "[^\n]*: Failure\n.*" failure "${output}")
  if(NOT failure)
    string(REGEX MATCH "CMake Error at .*" failure "${output}")
  endif()
  if(failure)
    # The first failure alone, without the next or the summary after it.
    string(FIND "${failure}" ": Failure\n" at)
    math(EXPR at "${at} + 10")
    string(SUBSTRING "${failure}" ${at} -1 rest)
    string(FIND "${rest}" ": Failure\n" next)
    if(NOT next EQUAL -1)
      string(SUBSTRING "${rest}" 0 ${next} rest)
      string(REGEX REPLACE "\n[^\n]*$" "" rest "${rest}")
      string(SUBSTRING "${failure}" 0 ${at} failure)
      string(APPEND failure "${rest}")
    endif()
    string(REGEX REPLACE "\n(\\[  FAILED  \\]|[0-9]+% tests passed).*$" "" failure "${failure}")
    string(STRIP "${failure}" output)
  endif()
  message(STATUS "${test} fails, as the section says:\n${output}")
endfunction()

set(failures "")
set(absent "")
if(kind STREQUAL "build stops")
  unmatched_stops("${output}" unmatched)
  if(status EQUAL 0)
    string(APPEND failures "the build passed; it should stop with ${what}\n")
  elseif(unmatched)
    string(APPEND failures "the build stopped, but without '${unmatched}':\n${output}\n")
  else()
    show_checks_that_fired("${output}" "${stops}")
  endif()
else()
  if(NOT status EQUAL 0)
    string(APPEND failures "the build failed, where the section says tests fail:\n${output}\n")
  else()
    foreach(test IN LISTS tests)
      string(REPLACE "." "\\." pattern "${test}")
      execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C Debug
          -R "^${pattern}$" --no-tests=error --output-on-failure
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(status EQUAL 0)
        string(APPEND failures "${test} passed; the section says it fails\n")
      elseif(output MATCHES "No tests were found")
        list(APPEND absent "${test}")
      else()
        show_failed_assertion("${test}" "${output}")
      endif()
    endforeach()
  endif()
endif()

if(absent AND NOT failures)
  # The docs tests check, where every test is built, that each named one exists.
  message("SKIPPED: this platform does not build ${absent}")
elseif(failures)
  if(CHECK)
    message(FATAL_ERROR "${patch}:\n${failures}")
  endif()
  message(WARNING "${failures}")
endif()
