# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# A consumer linked with the flags that add crtfastmath.o, which would start
# it with subnormals flushed to zero, still prints the sum of two subnormals
# (tests/consumer/subnormals.cpp): through find_package, add_subdirectory,
# pkg-config and Meson, whose links all take the library's link options
# after the consumer's own. clang compiles the header under
# -funsafe-math-optimizations too, so there the subproject's parent passes
# it in CMAKE_CXX_FLAGS, which reach the link as well.
if(CXX_FRONTEND STREQUAL "MSVC" OR NOT CXX_ID MATCHES "GNU|Clang" OR NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
  skip("crtfastmath.o is GNU/Linux's")
  return()
endif()
set(fast -ffast-math -funsafe-math-optimizations)
if(CXX_ID MATCHES "Clang")
  list(APPEND fast -ffp-model=fast)
endif()
list(JOIN fast " " fast_words)
set(kept "1.58101e-322+0i")

configure("${consumer}" "${here}/find_package" -DCOMPLEX_DEMO_FROM=find_package "-DCMAKE_PREFIX_PATH=${moved}"
  "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS} ${fast_words}")
set(parent_flags "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS} ${fast_words}")
if(CXX_ID MATCHES "Clang")
  set(parent_flags "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -funsafe-math-optimizations")
endif()
configure("${consumer}" "${here}/add_subdirectory" -DCOMPLEX_DEMO_FROM=add_subdirectory
  "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}" "${parent_flags}")
foreach(way IN ITEMS find_package add_subdirectory)
  build("${here}/${way}")
  read_built("${here}/${way}")
  expect_prints("${subnormals}" "${kept}")
endforeach()

find_program(pkg_config NAMES pkg-config pkgconf)
if(pkg_config)
  pkg_config_path(pc_path)
  set(ENV{PKG_CONFIG_PATH} "${pc_path}")
  foreach(what IN ITEMS cflags libs)
    execute_process(COMMAND "${pkg_config}" --${what} complex-demo OUTPUT_VARIABLE ${what}
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(${what} UNIX_COMMAND "${${what}}")
  endforeach()
  # Compiled without the flags, which the header refuses; linked with them
  # before pkg-config's, as a Makefile's LDFLAGS come.
  step("compiling subnormals.cpp with pkg-config's flags" "${CXX}" -std=c++20 ${build_cxx_flags} ${cflags}
    -c "${consumer}/subnormals.cpp" -o "${here}/subnormals.o")
  step("linking it with ${fast_words} and pkg-config's flags" "${CXX}" ${build_cxx_flags} ${fast}
    "${here}/subnormals.o" ${libs} ${build_link_flags} -o "${here}/subnormals")
  expect_prints("${here}/subnormals" "${kept}")
else()
  message(STATUS "pkg-config's way left out: no pkg-config")
endif()

find_program(meson meson)
if(meson)
  pkg_config_path(pc_path)
  set(methods cmake)
  if(pkg_config)
    list(APPEND methods pkg-config)
  endif()
  foreach(method IN LISTS methods)
    set(build "${here}/meson-${method}")
    step("meson setup (${method})" ${CMAKE_COMMAND} -E env "CXX=${CXX}" "CXXFLAGS=${CXX_FLAGS}"
      "LDFLAGS=${LINK_FLAGS} ${fast_words}" "PKG_CONFIG_PATH=${pc_path}" "CMAKE_PREFIX_PATH=${moved}"
      "${meson}" setup "${build}" "${consumer}" -Dmethod=${method})
    step("meson compile (${method})" "${meson}" compile -C "${build}")
    expect_prints("${build}/subnormals" "${kept}")
  endforeach()
else()
  message(STATUS "Meson's ways left out: no Meson")
endif()
