# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Whatever standard and extensions a parent sets, one CMake cannot name
# for its compiler too (26 with CMake 3.25), the library builds: at a
# standard below C++20 its header and source would stop at their #error.
foreach(standard IN ITEMS 17 20 23 26)
  foreach(extensions IN ITEMS ON OFF)
    set(project "${here}/${standard}-${extensions}")
    file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
      "project(standard LANGUAGES CXX)\nset(CMAKE_CXX_STANDARD ${standard})\n"
      "set(CMAKE_CXX_EXTENSIONS ${extensions})\n"
      "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
    configure("${project}" "${project}/build")
    build("${project}/build")
  endforeach()
endforeach()
message(STATUS "the library builds under a parent's C++17, 20, 23 and 26, with extensions on and off")
