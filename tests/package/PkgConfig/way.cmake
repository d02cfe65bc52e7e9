# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

find_program(pkg_config NAMES pkg-config pkgconf)
if(NOT pkg_config)
  skip("pkg-config is not installed")
  return()
elseif(CXX_FRONTEND STREQUAL "MSVC")
  skip("pkg-config's flags are for GCC-style compilers, and this one is MSVC's")
  return()
endif()
pkg_config_path(pc_path)
set(ENV{PKG_CONFIG_PATH} "${pc_path}")
execute_process(COMMAND "${pkg_config}" --modversion complex-demo OUTPUT_VARIABLE modversion
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT modversion STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config --modversion says '${modversion}', not ${VERSION}")
endif()
math(EXPR next_minor "${minor} + 1")
execute_process(COMMAND "${pkg_config}" --atleast-version=${major}.${minor} complex-demo RESULT_VARIABLE at_least)
execute_process(COMMAND "${pkg_config}" --atleast-version=${major}.${next_minor} complex-demo RESULT_VARIABLE newer)
if(NOT at_least EQUAL 0 OR newer EQUAL 0)
  message(FATAL_ERROR "pkg-config --atleast-version does not answer for ${VERSION}")
endif()
execute_process(COMMAND "${pkg_config}" --cflags --libs complex-demo OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE)
# Release was installed last, and pkg-config knows the one configuration.
if(NOT flags MATCHES "(^| )-lcomplex-demo( |$)")
  message(FATAL_ERROR "pkg-config --libs says: ${flags}")
endif()
# The C++20 flag comes from the consumer, and no warning or floating-point
# flag of ours goes with the library's compile; its link takes back what
# fast-math flags at the link would do (tests/package/FastMathAtTheLinkKeepsSubnormals).
execute_process(COMMAND "${pkg_config}" --cflags complex-demo OUTPUT_VARIABLE cflags
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(cflags MATCHES "(^| )(-W[^l]|-f[a-z-]*math|-ffp-|-std=)")
  message(FATAL_ERROR "pkg-config --cflags hands the consumer a flag of ours: ${cflags}")
endif()
# pkg-config escapes the spaces in its paths as a shell would read them.
separate_arguments(flags UNIX_COMMAND "${flags}")
expect_app_builds_with(${flags})
if(NM)
  step("linking a shared library with pkg-config's flags" "${CXX}" -std=c++20 ${build_cxx_flags}
    -shared -fPIC "-I${consumer}/include" "${consumer}/shared.cpp" ${flags} ${build_link_flags}
    -o "${here}/libshared.so")
  expect_exports_nothing_of_ours("${here}/libshared.so")
endif()
