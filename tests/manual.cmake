# SPDX-License-Identifier: MIT
# The manual page renders without a warning, its first example shows what
# the program prints, and the program's install (its Runtime component, from
# the build BUILD into PREFIX) holds it where man finds it.
#   cmake -DGROFF=groff -DPAGE=docs/complex-demo.1 -DPROGRAM=complex-demo
#     -DBUILD=build -DCONFIG=Debug -DPREFIX=out/manual -P manual.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${GROFF}" -man -Tutf8 -ww -z "${PAGE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "groff renders ${PAGE} with warnings (${status}):\n${said}")
endif()

# The lines after "$ complex-demo" up to the next prompt; \- is roff's minus.
file(READ "${PAGE}" page)
if(NOT page MATCHES "\n\\$ complex-demo\n([^$]*)\\$ ")
  message(FATAL_ERROR "${PAGE} has no example of the program's output after \"$ complex-demo\"")
endif()
string(REPLACE "\\-" "-" shown "${CMAKE_MATCH_1}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE printed)
if(NOT status EQUAL 0 OR NOT printed STREQUAL shown)
  message(FATAL_ERROR "${PAGE} shows:\n${shown}and the program printed (status ${status}):\n${printed}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
set(config "")
if(CONFIG)
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" ${config} --component Runtime --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE installed ERROR_VARIABLE installed)
get_filename_component(name "${PAGE}" NAME)
if(NOT status EQUAL 0 OR NOT EXISTS "${PREFIX}/share/man/man1/${name}")
  message(FATAL_ERROR "the program's install lacks share/man/man1/${name} (status ${status}):\n${installed}")
endif()
message(STATUS "${PAGE} renders cleanly, shows what the program prints and is installed with it")
