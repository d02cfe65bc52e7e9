# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

math(EXPR next "${major} + 1")
math(EXPR previous "${major} - 1")
set(project "${here}/project")
foreach(request IN ITEMS "accepted:${major}.${minor}" "refused:${next}.0" "refused:${previous}.0")
  string(REGEX MATCH "^([a-z]+):(.*)$" _ "${request}")
  set(verdict ${CMAKE_MATCH_1})
  set(request "${CMAKE_MATCH_2}")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(override LANGUAGES CXX)\ninclude(FetchContent)\n"
    "FetchContent_Declare(complex-demo SOURCE_DIR [[${SOURCE_DIR}]] OVERRIDE_FIND_PACKAGE)\n"
    "FetchContent_MakeAvailable(complex-demo)\nfind_package(complex-demo ${request} REQUIRED)\n")
  file(REMOVE_RECURSE "${project}/build")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 AND NOT verdict STREQUAL "accepted")
    message(FATAL_ERROR "find_package(complex-demo ${request}) accepted the fetched ${VERSION}")
  elseif(NOT status EQUAL 0 AND NOT verdict STREQUAL "refused")
    message(FATAL_ERROR "find_package(complex-demo ${request}) refused the fetched ${VERSION}:\n${output}")
  endif()
  message(STATUS "find_package(complex-demo ${request}) after FetchContent: ${verdict}")
endforeach()
