# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# docs/reuse.md's lines for packagers, as written, with the build's
# compiler, flags and generator and with Ninja Multi-Config: the install holds
# the Release archive. Then the Development component alone, into a
# prefix of its own, serves find_package.
file(READ "${SOURCE_DIR}/docs/reuse.md" guide)
if(NOT guide MATCHES "\n## For packagers\n[^`]*```sh\n([^`]+)```")
  message(FATAL_ERROR "docs/reuse.md has no sh block under \"## For packagers\"")
endif()
string(REGEX REPLACE "\n$" "" lines "${CMAKE_MATCH_1}")
string(REPLACE "\n" " && " lines "${lines}")
string(REPLACE " && " ";" commands "${lines}")
list(FIND forwarded "-G" at)
math(EXPR at "${at} + 1")
list(GET forwarded ${at} generator)
set(generators "${generator}")
if(generator MATCHES "^Ninja")
  list(APPEND generators "Ninja Multi-Config")
endif()
foreach(generator IN LISTS generators)
  string(MAKE_C_IDENTIFIER "${generator}" name)
  set(at "${here}/${name}")
  file(REMOVE_RECURSE "${at}")
  foreach(command IN LISTS commands)
    separate_arguments(words UNIX_COMMAND "${command}")
    list(TRANSFORM words REPLACE "^[.]$" "${SOURCE_DIR}")
    list(TRANSFORM words REPLACE "^build$" "${at}/build")
    list(TRANSFORM words REPLACE "^DIR$" "${at}/prefix")
    list(TRANSFORM words REPLACE "^cmake$" "${CMAKE_COMMAND}")
    step("${command} (${generator})" ${CMAKE_COMMAND} -E env "CMAKE_GENERATOR=${generator}" "CXX=${CXX}"
      "CXXFLAGS=${CXX_FLAGS}" "LDFLAGS=${LINK_FLAGS}" ${words})
  endforeach()
  find_libdir("${at}/prefix" libdir)
  if(NOT EXISTS "${libdir}/${release_archive}" OR EXISTS "${libdir}/${debug_archive}")
    file(GLOB_RECURSE installed RELATIVE "${at}/prefix" "${at}/prefix/*")
    message(FATAL_ERROR "the packagers' lines with ${generator} installed ${installed}, not the Release archive alone")
  endif()
  step("installing the Development component (${generator})" ${CMAKE_COMMAND} --install "${at}/build"
    --config Release --component Development --prefix "${at}/development")
  configure("${consumer}" "${at}/consumer" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_PREFIX_PATH=${at}/development")
  build("${at}/consumer")
  expect_consumer_prints("${at}/consumer")
endforeach()
message(STATUS "the packagers' lines install the Release archive with ${generators}")
