# SPDX-License-Identifier: MIT
# Each floor of the module's needs (cmake/module_needs.cmake), held at its
# edge: the last version below it is named as missing, and the floor itself
# is not. Run as cmake -DSOURCE_DIR=... -P module_needs.cmake.
cmake_minimum_required(VERSION 3.25)
include("${SOURCE_DIR}/cmake/module_needs.cmake")

# CMake|generator|Ninja|compiler|frontend|its version|clang-scan-deps|what
# is missing ("" for nothing)
set(cases
  "3.28.0|Ninja|1.11.0|Clang|GNU|16.0.0|/usr/bin/clang-scan-deps-16|"
  "3.27.9|Ninja|1.11.0|Clang|GNU|16.0.0||CMake 3.28 or newer (this is 3.27.9)"
  "3.28.0|Ninja|1.10.2|Clang|GNU|16.0.0|/usr/bin/clang-scan-deps|Ninja 1.11 or newer (this is 1.10.2)"
  "3.28.0|Unix Makefiles||Clang|GNU|16.0.0|/usr/bin/clang-scan-deps|the Ninja or the Visual Studio generator (this is Unix Makefiles)"
  "3.28.0|Visual Studio 17 2022||MSVC|MSVC|19.34.31933.0||"
  "3.28.0|Visual Studio 17 2022||MSVC|MSVC|19.33.31630.0||MSVC 19.34 (Visual Studio 17.4) or newer (this is 19.33.31630.0)"
  "3.28.0|Ninja|1.11.1|Clang|GNU|15.0.7|/usr/bin/clang-scan-deps|clang 16 or newer (this is 15.0.7)"
  "3.28.0|Ninja|1.11.1|Clang|GNU|19.1.7||clang-scan-deps beside clang++ (Debian: clang-tools-19)"
  "3.25.1|Ninja|1.11.1|Clang|GNU|19.1.7||CMake 3.28 or newer (this is 3.25.1)"
  "3.28.0|Ninja|1.11.1|GNU|GNU|14.1.0||"
  "3.28.0|Ninja|1.11.1|GNU|GNU|13.3.0||g++ 14 or newer (this is 13.3.0)"
  "3.28.0|Ninja|1.11.1|Clang|MSVC|19.1.7||a compiler CMake scans modules with: clang++ 16, g++ 14, MSVC 19.34 (this is Clang)")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 cmake)
  list(GET fields 1 generator)
  list(GET fields 2 ninja)
  list(GET fields 3 id)
  list(GET fields 4 frontend)
  list(GET fields 5 version)
  list(GET fields 6 scan_deps)
  list(GET fields 7 expected)
  complex_demo_module_needs(lacks CMAKE "${cmake}" GENERATOR "${generator}" NINJA "${ninja}" ID "${id}"
    FRONTEND "${frontend}" VERSION "${version}" SCAN_DEPS "${scan_deps}")
  if(NOT lacks STREQUAL expected)
    string(APPEND failures "\n  CMake ${cmake}, ${generator} ${ninja}, ${id} (${frontend}) ${version}, "
      "clang-scan-deps '${scan_deps}': the module needs '${lacks}', expected '${expected}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the module's needs at their floors are not what cmake/module_needs.cmake says:${failures}")
endif()
list(LENGTH cases count)
message(STATUS "${count} cases at the module's floors")
