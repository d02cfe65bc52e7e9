# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# COMPLEX_DEMO_FETCH_GOOGLETEST downloads only where none is installed: with
# one installed and no network allowed, configure uses it and fetches none.
if(NOT INSTALLED_GTEST)
  skip("this build uses no installed GoogleTest")
  return()
endif()
configure("${SOURCE_DIR}" "${here}/build" -DCOMPLEX_DEMO_FETCH_GOOGLETEST=ON
  -DFETCHCONTENT_FULLY_DISCONNECTED=ON -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF)
# FetchContent records each dependency it was asked for in the cache,
# whether or not it could download it.
file(STRINGS "${here}/build/CMakeCache.txt" fetched REGEX "^(FETCHCONTENT_SOURCE_DIR_GOOGLETEST|googletest[^:]*_SOURCE_DIR):")
if(fetched)
  message(FATAL_ERROR "GoogleTest was fetched, although one is installed: ${fetched}")
endif()
message(STATUS "the installed GoogleTest is used, and none fetched")
