# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# SameMajorVersion, for the installed VERSION: any request of the same
# major up to VERSION, and no other.
math(EXPR previous "${major} - 1")
math(EXPR next "${major} + 1")
math(EXPR next_minor "${minor} + 1")
foreach(request IN ITEMS "accepted:" "accepted:${major}.${minor}" "accepted:${major}"
    "accepted:${VERSION}" "accepted:${major}.${minor}...<${next}.0"
    "refused:${previous}.0" "refused:${major}.${next_minor}" "refused:${next}.0"
    "refused:${previous}.0...<${next}.0" "refused:${major}.${minor} COMPONENTS nosuch")
  string(REGEX MATCH "^([a-z]+):(.*)$" _ "${request}")
  set(verdict ${CMAKE_MATCH_1})
  set(request "${CMAKE_MATCH_2}")
  set(project "${here}/request")
  file(REMOVE_RECURSE "${project}")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(request LANGUAGES NONE)\nfind_package(complex-demo ${request} CONFIG REQUIRED)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
      "-DCMAKE_PREFIX_PATH=${moved}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 AND NOT verdict STREQUAL "accepted")
    message(FATAL_ERROR "find_package(complex-demo ${request}) accepted version ${VERSION}")
  elseif(NOT status EQUAL 0 AND NOT verdict STREQUAL "refused")
    message(FATAL_ERROR "find_package(complex-demo ${request}) was refused:\n${output}")
  elseif(NOT status EQUAL 0 AND NOT request MATCHES "COMPONENTS" AND NOT output MATCHES "version: ${VERSION}")
    message(FATAL_ERROR "the refusal of ${request} does not name version ${VERSION}:\n${output}")
  endif()
  message(STATUS "find_package(complex-demo ${request}): ${verdict}")
endforeach()
