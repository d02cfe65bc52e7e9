# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# A parent that builds everything with fast-math: the header refuses such
# code, and the subproject builds none of its own that includes it.
set(fast -ffast-math)
if(CXX_FRONTEND STREQUAL "MSVC")
  set(fast /fp:fast)
endif()
set(project "${here}/project")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
  "project(fast LANGUAGES CXX)\nadd_compile_options(${fast})\n"
  "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
configure("${project}" "${here}/build")
build("${here}/build")
message(STATUS "a parent's ${fast} builds the subproject")
