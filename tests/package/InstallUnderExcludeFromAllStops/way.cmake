# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

set(project "${here}/project")
foreach(install IN ITEMS OFF ON)
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(excluded LANGUAGES CXX)\nset(COMPLEX_DEMO_INSTALL ${install})\n"
    "add_subdirectory([[${SOURCE_DIR}]] complex-demo EXCLUDE_FROM_ALL)\n")
  file(REMOVE_RECURSE "${project}/build")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(install AND (status EQUAL 0 OR NOT output MATCHES "EXCLUDE_FROM_ALL, which drops its install rules"))
    message(FATAL_ERROR "COMPLEX_DEMO_INSTALL=ON under EXCLUDE_FROM_ALL did not stop with the reason:\n${output}")
  elseif(NOT install AND NOT status EQUAL 0)
    message(FATAL_ERROR "EXCLUDE_FROM_ALL alone was refused:\n${output}")
  endif()
endforeach()
message(STATUS "EXCLUDE_FROM_ALL works alone, and stops COMPLEX_DEMO_INSTALL=ON with the reason")
