# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# A parent's cache, with the subproject and without: what it gains is
# ours, or GNUInstallDirs' CMAKE_INSTALL_* entries, which any project
# that installs has. A parent whose project() names no version keeps
# none, and CPack names its package by CPack's default version.
foreach(with IN ITEMS OFF ON)
  set(project "${here}/with-${with}")
  set(lines "cmake_minimum_required(VERSION 3.25)\nproject(myapp LANGUAGES CXX)\n")
  if(with)
    string(APPEND lines "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
  endif()
  file(WRITE "${project}/CMakeLists.txt" "${lines}include(CPack)\n")
  configure("${project}" "${project}/build")
  file(STRINGS "${project}/build/CMakeCache.txt" entries_${with} REGEX "^[A-Za-z_][^:]*:")
  list(TRANSFORM entries_${with} REPLACE ":.*$" "")
endforeach()
list(REMOVE_ITEM entries_ON ${entries_OFF})
list(FILTER entries_ON EXCLUDE REGEX "^(COMPLEX_DEMO_|complex-demo_|complex_demo|CMAKE_INSTALL_|_GNUInstallDirs_)")
if(entries_ON)
  message(FATAL_ERROR "the subproject added these to the parent's cache: ${entries_ON}")
endif()
file(STRINGS "${here}/with-ON/build/CPackConfig.cmake" package REGEX "CPACK_PACKAGE_FILE_NAME")
if(package MATCHES "${VERSION}")
  message(FATAL_ERROR "the parent without a version has ours: ${package}")
endif()
message(STATUS "the parent's cache gains only our names and GNUInstallDirs'; ${package}")
