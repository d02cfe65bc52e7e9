# SPDX-License-Identifier: MIT
# Holds CMakePresets.json to what its display names say, so that a preset
# cannot build something else than its name in Visual Studio's toolbar (the
# macOS one for 13.3 or later, whose libc++ has floating-point
# std::to_chars), and to what every gate relies on: each configure preset
# names its toolchain and treats warnings as errors, and each has a test
# preset of its name, on the same hosts, that fails when no test runs and
# shows a failure's output.
#   cmake -DPRESETS=CMakePresets.json -P presets.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${PRESETS}" json)
set(failures "")

# resolve(KIND NAME): sets resolved_<variable> for each cache variable the
# preset has, its own or inherited (its own first, then its parents' in
# order), resolved_condition to its condition as JSON, resolved_display to
# its display name.
function(preset_index kind name out)
  string(JSON count LENGTH "${json}" ${kind})
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON this GET "${json}" ${kind} ${index} name)
    if(this STREQUAL name)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

macro(resolve kind name)
  set(pending "${name}")
  set(resolved_names "")
  set(resolved_condition "")
  set(resolved_display "")
  while(pending)
    list(POP_FRONT pending current)
    preset_index(${kind} "${current}" index)
    if(index EQUAL -1)
      string(APPEND failures "${kind} ${name} inherits ${current}, which does not exist\n")
      break()
    endif()
    string(JSON preset GET "${json}" ${kind} ${index})
    string(JSON variables ERROR_VARIABLE none GET "${preset}" cacheVariables)
    if(NOT none)
      string(JSON count LENGTH "${variables}")
      if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(at RANGE ${last})
          string(JSON variable MEMBER "${variables}" ${at})
          if(NOT variable IN_LIST resolved_names)
            string(JSON value GET "${variables}" "${variable}")
            set(resolved_${variable} "${value}")
            list(APPEND resolved_names "${variable}")
          endif()
        endforeach()
      endif()
    endif()
    string(JSON condition ERROR_VARIABLE none GET "${preset}" condition)
    if(NOT none AND NOT resolved_condition)
      set(resolved_condition "${condition}")
    endif()
    string(JSON display ERROR_VARIABLE none GET "${preset}" displayName)
    if(NOT none AND NOT resolved_display)
      set(resolved_display "${display}")
    endif()
    foreach(key IN ITEMS execution output)
      string(JSON value ERROR_VARIABLE none GET "${preset}" ${key})
      if(NOT none AND NOT DEFINED resolved_${key})
        set(resolved_${key} "${value}")
      endif()
    endforeach()
    string(JSON parents ERROR_VARIABLE none GET "${preset}" inherits)
    if(NOT none)
      if(parents MATCHES "^\\[")
        string(JSON count LENGTH "${parents}")
        math(EXPR last "${count} - 1")
        foreach(at RANGE ${last})
          string(JSON parent GET "${parents}" ${at})
          list(APPEND pending "${parent}")
        endforeach()
      else()
        list(APPEND pending "${parents}")
      endif()
    endif()
  endwhile()
endmacro()

# What a display name's words promise, as "WORDS REGEX@VARIABLE@VALUE REGEX".
set(promises
  "(^|[ ,])g\\+\\+([ ,-]|$)@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^GNU "
  "(^|[ ,])clang\\+\\+([ ,]|$)@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^Clang "
  "g\\+\\+ 11@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^GNU 11\\."
  "clang\\+\\+ 19@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^Clang 19\\."
  "MSVC \\(cl\\)@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^MSVC .* Windows "
  "MSVC \\(cl\\)@CMAKE_CXX_COMPILER@^cl$"
  "clang-cl@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^Clang .* Windows "
  "clang-cl@CMAKE_CXX_COMPILER@^clang-cl$"
  "Apple Clang@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@^AppleClang .* Darwin "
  "MinGW-w64@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ MinGW "
  "(x64|64-bit)@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ 64-bit"
  "(x86 \\(32-bit\\)|32-bit)@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ 32-bit"
  "64-bit ARM@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ aarch64-"
  "32-bit ARM@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ arm-linux-gnueabihf$"
  "32-bit x86 Linux@COMPLEX_DEMO_EXPECTED_TOOLCHAIN@ i386-linux-gnu$"
  "Debug@CMAKE_BUILD_TYPE@^Debug$"
  "Release@CMAKE_BUILD_TYPE@^Release$"
  "-O2@CMAKE_CXX_FLAGS_RELEASE@(^| )-O2( |$)"
  "warnings as errors@COMPLEX_DEMO_WARNINGS_AS_ERRORS@^ON$"
  "GoogleTest downloaded@COMPLEX_DEMO_FETCH_GOOGLETEST@^ON$"
  "GoogleTest built from its source tree@COMPLEX_DEMO_GTEST_SOURCE_DIR@."
  "AddressSanitizer@CMAKE_CXX_FLAGS@-fsanitize=[a-z,]*address"
  "UndefinedBehaviorSanitizer@CMAKE_CXX_FLAGS@-fsanitize=[a-z,]*undefined"
  "ThreadSanitizer@CMAKE_CXX_FLAGS@-fsanitize=thread"
  "stopping at the first report@CMAKE_CXX_FLAGS@(-fno-sanitize-recover=all|-fsanitize=thread)"
  "libc\\+\\+ 19@CMAKE_CXX_FLAGS@-stdlib=libc\\+\\+"
  "macOS@CMAKE_OSX_DEPLOYMENT_TARGET@^(13\\.[3-9]|1[4-9]|[2-9][0-9])")

string(JSON count LENGTH "${json}" configurePresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${json}" configurePresets ${index} name)
  string(JSON hidden ERROR_VARIABLE none GET "${json}" configurePresets ${index} hidden)
  if(NOT none AND hidden)
    continue()
  endif()
  resolve(configurePresets "${name}")
  foreach(required IN ITEMS COMPLEX_DEMO_EXPECTED_TOOLCHAIN COMPLEX_DEMO_WARNINGS_AS_ERRORS)
    if(NOT DEFINED resolved_${required})
      string(APPEND failures "configure preset ${name} does not set ${required}\n")
    endif()
  endforeach()
  foreach(promise IN LISTS promises)
    string(REPLACE "@" ";" promise "${promise}")
    list(GET promise 0 words)
    list(GET promise 1 variable)
    list(GET promise 2 value)
    if(resolved_display MATCHES "${words}" AND NOT "${resolved_${variable}}" MATCHES "${value}")
      string(APPEND failures "configure preset ${name} says '${resolved_display}', "
        "and its ${variable} is '${resolved_${variable}}'\n")
    endif()
  endforeach()
  # A host's preset is shown on that host alone.
  set(configure_condition "${resolved_condition}")
  if(resolved_COMPLEX_DEMO_EXPECTED_TOOLCHAIN MATCHES " (Windows|Darwin) ")
    string(JSON rhs ERROR_VARIABLE none GET "${configure_condition}" rhs)
    if(NOT rhs STREQUAL CMAKE_MATCH_1)
      string(APPEND failures "configure preset ${name} builds for ${CMAKE_MATCH_1}, and is shown on '${rhs}'\n")
    endif()
    # Neither host has a GoogleTest package: the preset downloads it.
    if(NOT resolved_COMPLEX_DEMO_FETCH_GOOGLETEST)
      string(APPEND failures "configure preset ${name} is for ${CMAKE_MATCH_1}, and does not download GoogleTest\n")
    endif()
  endif()
  foreach(variable IN LISTS resolved_names)
    unset(resolved_${variable})
  endforeach()

  # Its test preset: of the same name and hosts, failing when no test runs.
  preset_index(testPresets "${name}" test)
  if(test EQUAL -1)
    string(APPEND failures "configure preset ${name} has no test preset\n")
    continue()
  endif()
  string(JSON configure GET "${json}" testPresets ${test} configurePreset)
  unset(resolved_execution)
  unset(resolved_output)
  resolve(testPresets "${name}")
  if(NOT configure STREQUAL name)
    string(APPEND failures "test preset ${name} tests configure preset ${configure}\n")
  endif()
  if(NOT resolved_condition STREQUAL configure_condition)
    string(APPEND failures "test preset ${name} is shown on other hosts than its configure preset\n")
  endif()
  string(JSON action ERROR_VARIABLE none GET "${resolved_execution}" noTestsAction)
  if(NOT action STREQUAL "error")
    string(APPEND failures "test preset ${name} passes when no test runs (noTestsAction '${action}')\n")
  endif()
  string(JSON shown ERROR_VARIABLE none GET "${resolved_output}" outputOnFailure)
  if(NOT shown)
    string(APPEND failures "test preset ${name} does not show a failed test's output\n")
  endif()
endforeach()

# The presets need CMake 3.25 for their schema; the project asks for the
# same, so that an older CMake stops at its first line, not at a feature.
string(JSON major GET "${json}" cmakeMinimumRequired major)
string(JSON minor GET "${json}" cmakeMinimumRequired minor)
get_filename_component(root "${PRESETS}" ABSOLUTE)
get_filename_component(root "${root}" DIRECTORY)
file(STRINGS "${root}/CMakeLists.txt" required REGEX "^cmake_minimum_required\\(VERSION ")
if(NOT required MATCHES "VERSION ${major}\\.${minor}[.)]")
  string(APPEND failures "the presets need CMake ${major}.${minor}, and CMakeLists.txt says: ${required}\n")
endif()

if(failures)
  message(FATAL_ERROR "${PRESETS}:\n${failures}")
endif()
message(STATUS "every configure preset builds what its name says, and has its test preset")
