# SPDX-License-Identifier: MIT
# complex_demo_module_needs(OUT CMAKE version GENERATOR name NINJA version
#   ID compiler-id FRONTEND variant VERSION compiler-version SCAN_DEPS path):
# sets OUT to the list of what the module needs and this build lacks, each
# named with what the build has; empty where CMake (3.28), the generator
# (Ninja 1.11, Visual Studio) and the compiler (clang 16 with
# clang-scan-deps, g++ 14, MSVC 19.34) can build one. The values come in as
# arguments, so that tests/module_needs.cmake can hold each floor to them.
function(complex_demo_module_needs out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CMAKE;GENERATOR;NINJA;ID;FRONTEND;VERSION;SCAN_DEPS" "")
  set(lacks "")
  if(arg_CMAKE VERSION_LESS 3.28)
    list(APPEND lacks "CMake 3.28 or newer (this is ${arg_CMAKE})")
  endif()
  if(arg_GENERATOR MATCHES "^Ninja")
    if(arg_NINJA VERSION_LESS 1.11)
      list(APPEND lacks "Ninja 1.11 or newer (this is ${arg_NINJA})")
    endif()
  elseif(NOT arg_GENERATOR MATCHES "^Visual Studio")
    list(APPEND lacks "the Ninja or the Visual Studio generator (this is ${arg_GENERATOR})")
  endif()
  if(arg_ID STREQUAL "Clang" AND arg_FRONTEND STREQUAL "GNU")
    if(arg_VERSION VERSION_LESS 16)
      list(APPEND lacks "clang 16 or newer (this is ${arg_VERSION})")
    elseif(NOT arg_CMAKE VERSION_LESS 3.28 AND NOT arg_SCAN_DEPS)
      # CMake looks for it from 3.28 on, named for the compiler's version too.
      string(REGEX MATCH "^[0-9]+" major "${arg_VERSION}")
      list(APPEND lacks "clang-scan-deps beside clang++ (Debian: clang-tools-${major})")
    endif()
  elseif(arg_ID STREQUAL "GNU")
    if(arg_VERSION VERSION_LESS 14)
      list(APPEND lacks "g++ 14 or newer (this is ${arg_VERSION})")
    endif()
  elseif(arg_ID STREQUAL "MSVC")
    if(arg_VERSION VERSION_LESS 19.34)
      list(APPEND lacks "MSVC 19.34 (Visual Studio 17.4) or newer (this is ${arg_VERSION})")
    endif()
  else()
    list(APPEND lacks "a compiler CMake scans modules with: clang++ 16, g++ 14, MSVC 19.34 (this is ${arg_ID})")
  endif()
  set(${out} "${lacks}" PARENT_SCOPE)
endfunction()
