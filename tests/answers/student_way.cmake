# SPDX-License-Identifier: MIT
# The worked answers done as docs/exercises.md says a student does them: in
# a copy of the tree, each answer's operators go into src/Complex.h beside
# the type's own (the inserter into a header of its own beside it) and its
# rows into tests/complex_cases.cpp, and the
# student's loop, target complex_demo_check, must pass there. The free
# answers go into one copy together; the member answer, which is a patch
# to the header, into a copy of its own.
#   cmake -DROOT=source -DWORK=folder "-DFORWARDED=a|b" -P student_way.cmake
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../copy_tree.cmake")
set(answers "${ROOT}/docs/answers")
string(REPLACE "|" ";" forwarded "${FORWARDED}")

# add_operators(TREE ANSWER): the answer header's declarations, those of its
# namespace complex_demo, go at the end of the type's namespace in
# src/Complex.h, and the standard headers it includes before the header's
# own inclusions, outside the region of hidden symbols.
function(add_operators tree answer)
  file(READ "${answer}" text)
  string(REGEX MATCHALL "\n#include <[^>\n]+>" includes "${text}")
  list(FILTER includes EXCLUDE REGEX "complex-demo/")
  list(JOIN includes "" includes)
  string(FIND "${text}" "\nnamespace complex_demo {\n" start)
  string(FIND "${text}" "\n}  // namespace complex_demo" end REVERSE)
  if(start EQUAL -1 OR end EQUAL -1)
    message(FATAL_ERROR "${answer} has no namespace complex_demo { ... }  // namespace complex_demo")
  endif()
  math(EXPR start "${start} + 25")
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${text}" ${start} ${length} body)
  file(READ "${tree}/src/Complex.h" header)
  # The namespace ends at the last closing brace at the start of a line
  # before the second inclusion of ComplexPlatform.h, whatever its comment says.
  string(FIND "${header}" "\n#include \"ComplexPlatform.h\"" first)
  string(FIND "${header}" "\n#include \"ComplexPlatform.h\"" second REVERSE)
  set(close -1)
  if(second GREATER first)
    string(SUBSTRING "${header}" 0 ${second} declarations)
    string(FIND "${declarations}" "\n}" close REVERSE)
  endif()
  if(first EQUAL -1 OR close EQUAL -1)
    message(FATAL_ERROR "src/Complex.h has no two inclusions of ComplexPlatform.h with the end of namespace complex_demo between them")
  endif()
  string(SUBSTRING "${header}" 0 ${first} before)
  math(EXPR length "${close} - ${first}")
  string(SUBSTRING "${header}" ${first} ${length} middle)
  string(SUBSTRING "${header}" ${close} -1 after)
  file(WRITE "${tree}/src/Complex.h" "${before}${includes}\n${middle}\n${body}${after}")
endfunction()

# add_cases(TREE ROWS): the rows go at the end of the table of cases, before
# the end of its list.
function(add_cases tree rows)
  file(READ "${rows}" text)
  string(REGEX REPLACE "^// [^\n]*\n(// [^\n]*\n)*" "" text "${text}")
  file(READ "${tree}/tests/complex_cases.cpp" cases)
  string(FIND "${cases}" "};" end REVERSE)
  string(SUBSTRING "${cases}" 0 ${end} before)
  string(SUBSTRING "${cases}" ${end} -1 after)
  file(WRITE "${tree}/tests/complex_cases.cpp" "${before}${text}${after}")
endfunction()

# loop(TREE): the student's configure and loop; it must pass.
function(loop tree what)
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/build" ${forwarded}
      -DCMAKE_BUILD_TYPE=Debug -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}/build" --config Debug --parallel
        --target complex_demo_check
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}, done as docs/exercises.md says, fails the loop:\n${output}")
  endif()
  message(STATUS "${what}: the loop passes")
endfunction()

copy_tree("${ROOT}" "${WORK}/free" no_copy)
if(no_copy)
  message("SKIPPED: ${no_copy}")
  return()
endif()
foreach(answer IN ITEMS compound_assignment equality)
  add_operators("${WORK}/free" "${answers}/${answer}.h")
endforeach()
# The inserter, which needs <ostream>, in a header of its own beside the
# type's, which includes nothing; from there it includes "Complex.h".
file(READ "${answers}/stream_insertion.h" text)
string(REPLACE "#include <complex-demo/Complex.h>" "#include \"Complex.h\"" text "${text}")
file(WRITE "${WORK}/free/src/ComplexStream.h" "${text}")
foreach(rows IN ITEMS compound_assignment compound_assignment_double equality stream_insertion)
  add_cases("${WORK}/free" "${answers}/${rows}_cases.inc")
endforeach()
loop("${WORK}/free" "exercises 1 to 3 with the free answers")

copy_tree("${ROOT}" "${WORK}/member" no_copy)
include("${ROOT}/tests/apply_patch.cmake")
apply_patch("${answers}/compound-assignment-as-members.patch" "${WORK}/member" errors)
if(errors)
  message(FATAL_ERROR "docs/answers/compound-assignment-as-members.patch no longer applies: ${errors}")
endif()
add_cases("${WORK}/member" "${answers}/compound_assignment_cases.inc")
loop("${WORK}/member" "exercise 1 with the member answer")
