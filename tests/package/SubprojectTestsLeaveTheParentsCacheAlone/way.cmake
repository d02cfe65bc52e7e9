# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# What the tests add to the parent's cache is ours, or what
# find_package(GTest) and find_package(Threads) record (FindGTest, where
# GoogleTest has no config file, records where it looked for GoogleMock).
foreach(tests IN ITEMS OFF ON)
  configure("${consumer}" "${here}/tests-${tests}" -DCOMPLEX_DEMO_FROM=add_subdirectory
    "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}" -DCOMPLEX_DEMO_BUILD_TESTS=${tests})
  file(STRINGS "${here}/tests-${tests}/CMakeCache.txt" entries_${tests} REGEX "^[A-Za-z_][^:]*:")
  list(TRANSFORM entries_${tests} REPLACE ":.*$" "")
endforeach()
# Asked for, our tests are there, for ctest in our build folder (the
# parent's own ctest sees them where it enables testing itself).
set(testfile "${here}/tests-ON/complex-demo/tests/CTestTestfile.cmake")
if(EXISTS "${testfile}")
  file(READ "${testfile}" listed)
endif()
if(NOT listed MATCHES "ComplexDemo[.]PrintsTheThreeLines")
  message(FATAL_ERROR "with COMPLEX_DEMO_BUILD_TESTS on, the subproject adds none of our tests")
endif()
list(REMOVE_ITEM entries_ON ${entries_OFF})
list(FILTER entries_ON EXCLUDE REGEX
  "^(COMPLEX_DEMO_|GTest_DIR$|GTEST_|GMOCK_|FIND_PACKAGE_MESSAGE_DETAILS_(GTest|Threads)$|CMAKE_HAVE_LIBC_PTHREAD$|CMAKE_HAVE_PTHREADS?_CREATE$|THREADS_)")
if(entries_ON)
  message(FATAL_ERROR "our tests added these to the parent's cache: ${entries_ON}")
endif()
message(STATUS "our tests, on in a subproject, added only our own names and find_package's records")
