# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Whatever standard and extensions a parent sets, the library and the
# parent's own program that includes its header build: at a standard below
# C++20 they would stop at the header's #error. A standard this CMake cannot
# name for its compiler (26 with CMake 3.25), with extensions off, would give
# the parent's program no -std flag at all: the configure stops instead,
# naming CMAKE_CXX_STANDARD and the standard to set.
foreach(standard IN ITEMS 17 20 23 26)
  foreach(extensions IN ITEMS ON OFF)
    set(project "${here}/${standard}-${extensions}")
    file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
      "project(standard LANGUAGES CXX)\nset(CMAKE_CXX_STANDARD ${standard})\n"
      "set(CMAKE_CXX_EXTENSIONS ${extensions})\n"
      "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n"
      "add_executable(app app.cpp)\ntarget_link_libraries(app PRIVATE complex-demo::complex)\n")
    file(WRITE "${project}/app.cpp" "#include <complex-demo/Complex.h>\n"
      "int main() { return (2.0 + complex_demo::Complex(1.0, 1.0)).real == 3.0 ? 0 : 1; }\n")
    file(REMOVE_RECURSE "${project}/build")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake wraps a message's lines.
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    if(said MATCHES "CMAKE_CXX_STANDARD is ${standard} with CMAKE_CXX_EXTENSIONS OFF, a standard that CMake")
      if(status EQUAL 0 OR extensions OR NOT said MATCHES "Set CMAKE_CXX_STANDARD to [0-9]+")
        message(FATAL_ERROR "C++${standard} with extensions ${extensions} stopped, but not as it should:\n${output}")
      endif()
      message(STATUS "C++${standard} with extensions off stops at configure, naming the standard to set")
      continue()
    elseif(NOT status EQUAL 0)
      message(FATAL_ERROR "configuring under C++${standard} with extensions ${extensions} failed:\n${output}")
    endif()
    build("${project}/build")
    expect_prints("${project}/build/app" "")
  endforeach()
endforeach()
message(STATUS "the library and a program of the parent's build under its C++17, 20, 23 and 26, with extensions on and off, or stop at configure with what to set")
