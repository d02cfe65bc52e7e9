# SPDX-License-Identifier: MIT
# Runs the built complex-demo as a user would, through EMULATOR when the build
# is for another platform, and checks its exact bytes with the platform's line
# end, an empty standard error and exit status 0.
#   cmake -DDEMO=path [-DEMULATOR=a|b|c] -DLINE_END=LF|CRLF -DWORK_DIR=dir -P demo_output.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(out "${WORK_DIR}/demo_output.out")
set(err "${WORK_DIR}/demo_output.err")
# Files, not variables: execute_process drops the \r of each \r\n it captures.
execute_process(COMMAND ${emulator} "${DEMO}" OUTPUT_FILE "${out}" ERROR_FILE "${err}"
  RESULT_VARIABLE status)

if(LINE_END STREQUAL "CRLF")
  set(line_end "0d0a")
else()
  set(line_end "0a")
endif()
set(expected "")
foreach(line IN ITEMS "4+4i" "2-2i" "1+1i")
  string(HEX "${line}" hex)
  string(APPEND expected "${hex}${line_end}")
endforeach()

file(READ "${out}" output HEX)
file(READ "${err}" errors)
set(failures "")
if(NOT output STREQUAL expected)
  string(APPEND failures "standard output, in hex: ${output}\n  expected: ${expected}\n")
endif()
if(NOT errors STREQUAL "")
  string(APPEND failures "standard error: ${errors}\n")
endif()
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status: ${status}, expected 0\n")
endif()
if(failures)
  message(FATAL_ERROR "${DEMO}:\n${failures}")
endif()
