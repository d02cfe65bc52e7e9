# SPDX-License-Identifier: MIT
# fixture: provides complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Both configurations into one prefix, which is then moved: every path in
# it must be relative to the prefix.
set(installed "${WORK}/installed")
file(REMOVE_RECURSE "${installed}" "${moved}")
foreach(type IN ITEMS Debug Release)
  configure("${SOURCE_DIR}" "${here}/${type}" -DCMAKE_BUILD_TYPE=${type}
    -DCOMPLEX_DEMO_BUILD_TESTS=OFF -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF -DCOMPLEX_DEMO_WARNINGS_AS_ERRORS=ON)
  build("${here}/${type}")
  install("${here}/${type}" "${installed}")
endforeach()
file(RENAME "${installed}" "${moved}")
find_libdir("${moved}" libdir)
set(package "${libdir}/cmake/complex-demo")
foreach(file IN ITEMS "${moved}/include/complex-demo/Complex.h" "${moved}/bin/complex-demo${EXE_SUFFIX}"
    "${libdir}/${release_archive}" "${libdir}/${debug_archive}" "${libdir}/pkgconfig/complex-demo.pc"
    "${package}/complex-demo-config.cmake" "${package}/complex-demo-config-version.cmake"
    "${package}/complex-demo-targets.cmake" "${package}/complex-demo-targets-debug.cmake"
    "${package}/complex-demo-targets-release.cmake")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# The module, where this build has it: an archive for each configuration,
# and its details in the package's module folder, where CMake 3.28 reads
# them (newer releases also write them into the export file itself).
if(MODULE)
  foreach(file IN ITEMS "${libdir}/${archive_stem}-module${archive_suffix}"
      "${libdir}/${archive_stem}-moduled${archive_suffix}" "${package}/complex-demo-module-targets.cmake"
      "${package}/module/cxx-modules-complex-demo-module-targets.cmake")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "the install lacks ${file}")
    endif()
  endforeach()
endif()
# The program's manual page comes with it, where manual pages are read.
if(NOT EXE_SUFFIX AND NOT EXISTS "${moved}/share/man/man1/complex-demo.1")
  message(FATAL_ERROR "the install lacks the manual page share/man/man1/complex-demo.1")
endif()
file(GLOB_RECURSE files "${moved}/*")
foreach(file IN LISTS files)
  # The text in each file, binary ones too.
  file(STRINGS "${file}" content)
  string(FIND "${content}" "${installed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${file} names the folder the prefix was installed to, ${installed}")
  endif()
endforeach()
list(LENGTH files count)
message(STATUS "${count} files in the moved prefix, none naming where they were installed")
