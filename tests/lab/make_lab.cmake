# SPDX-License-Identifier: MIT
# Writes the lab a teacher hands out into OUT, from the tree's own files:
# the lesson (src/), the table of cases and the checks that run it, the
# guides the checks' messages link, a CMakeLists.txt of its own and a README.
#   cmake -DROOT=source -DOUT=folder -DGOOGLETEST_URL=url -DGOOGLETEST_HASH=hash -P make_lab.cmake
cmake_minimum_required(VERSION 3.25)

set(files src/Complex.h src/ComplexPlatform.h src/Complex.cpp src/main.cpp
  tests/complex_case.h tests/complex_cases.cpp tests/operator_rules.h tests/operator_rules.cpp
  tests/operator_spellings.h tests/operator_messages.h tests/complex_cases_tests.inc
  tests/compile_checks.cmake tests/preprocessed.cmake
  docs/design.md docs/exercises.md docs/glossary.md LICENSE)
file(REMOVE_RECURSE "${OUT}")
foreach(file IN LISTS files)
  get_filename_component(folder "${OUT}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${ROOT}/${file}" "${OUT}/${file}")
endforeach()
set(googletest_url "${GOOGLETEST_URL}")
set(googletest_hash "${GOOGLETEST_HASH}")
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/cases_test.cpp" "${OUT}/tests/cases_test.cpp")
configure_file("${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt.in" "${OUT}/CMakeLists.txt" @ONLY)
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/README.md" "${OUT}/README.md")
message(STATUS "The lab is in ${OUT}")
