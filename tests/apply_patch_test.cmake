# SPDX-License-Identifier: MIT
# The patches of docs/alternatives and docs/answers apply to the tree after
# a maintainer's everyday edits to comments, which leave their code in
# place: every comment reworded, and comment lines added among the
# operators. And a patch whose code did change says which hunk and shows
# the code it looks for. Run as cmake -DROOT=source -DWORK=folder -P.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/apply_patch.cmake")

file(GLOB patches "${ROOT}/docs/alternatives/*.patch" "${ROOT}/docs/answers/*.patch")
if(NOT patches)
  message(FATAL_ERROR "no patches in ${ROOT}/docs/alternatives and docs/answers")
endif()
# The edits: each C++ comment starts "Note: ", each CMake one too, and a
# comment line stands above each of the header's comment lines that start
# a group of operators.
function(edit_comments tree)
  file(GLOB files "${tree}/src/*")
  foreach(file IN LISTS files)
    file(READ "${file}" text)
    if(file MATCHES "CMakeLists\\.txt$")
      string(REGEX REPLACE "(^|\n)( *)# " "\\1\\2# Note: " text "${text}")
    else()
      string(REGEX REPLACE "(^|\n)( *)// " "\\1\\2// Note: " text "${text}")
      string(REGEX REPLACE "\n// Note: " "\n// A teacher's line.\n// Note: " text "${text}")
    endif()
    file(WRITE "${file}" "${text}")
  endforeach()
endfunction()

set(failures "")
foreach(patch IN LISTS patches)
  get_filename_component(name "${patch}" NAME_WE)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(COPY "${ROOT}/src" DESTINATION "${tree}")
  edit_comments("${tree}")
  apply_patch("${patch}" "${tree}" error)
  if(error)
    string(APPEND failures "${name}, after the comments' edit: ${error}\n")
  endif()
endforeach()

# The code itself changed: section 7's hunk replaces d - c's return line.
set(tree "${WORK}/changed")
file(REMOVE_RECURSE "${tree}")
file(COPY "${ROOT}/src" DESTINATION "${tree}")
file(READ "${tree}/src/Complex.h" text)
string(REPLACE "return {d - c.real, -c.imag};" "return {d - c.real, -(c.imag)};" changed "${text}")
if(changed STREQUAL text)
  message(FATAL_ERROR "src/Complex.h no longer returns {d - c.real, -c.imag} for d - c")
endif()
file(WRITE "${tree}/src/Complex.h" "${changed}")
file(GLOB subtract "${ROOT}/docs/alternatives/07-*.patch")
apply_patch("${subtract}" "${tree}" error)
if(NOT error MATCHES "src/Complex.h no longer holds the code that hunk 1 of the patch replaces"
    OR NOT error MATCHES "return {d - c.real, -c.imag};")
  string(APPEND failures "section 7's patch, with d - c's code changed, did not say so: '${error}'\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH patches count)
message(STATUS "${count} patches apply after every comment is edited; a changed line of code is named")
