# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# As a package manager builds it: the library alone, installed.
configure("${SOURCE_DIR}" "${here}/library" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
  -DCOMPLEX_DEMO_BUILD_PROGRAM=OFF)
foreach(folder IN ITEMS tests bench)
  if(EXISTS "${here}/library/${folder}")
    message(FATAL_ERROR "BUILD_TESTING=OFF configured the ${folder}")
  endif()
endforeach()
build("${here}/library")
install("${here}/library" "${here}/library-installed")
# The program built by default, but only the library built: the
# Development component installs.
configure("${SOURCE_DIR}" "${here}/component" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
step("building the library alone" ${CMAKE_COMMAND} --build "${here}/component" --config Release
  --target complex_demo)
step("installing the Development component" ${CMAKE_COMMAND} --install "${here}/component"
  --config Release --component Development --prefix "${here}/component-installed")
foreach(prefix IN ITEMS "${here}/library-installed" "${here}/component-installed")
  if(EXISTS "${prefix}/bin")
    message(FATAL_ERROR "${prefix} holds a bin folder: the program was installed")
  endif()
  find_libdir("${prefix}" libdir)
  if(NOT EXISTS "${libdir}/${release_archive}" OR NOT EXISTS "${prefix}/include/complex-demo/Complex.h")
    message(FATAL_ERROR "${prefix} lacks the archive or the header")
  endif()
  # The MIT terms ask that they come with every copy.
  if(NOT EXISTS "${prefix}/share/doc/complex-demo/LICENSE")
    message(FATAL_ERROR "${prefix} lacks the licence, share/doc/complex-demo/LICENSE")
  endif()
endforeach()
message(STATUS "the library alone installs, with its licence and no program, both ways")
