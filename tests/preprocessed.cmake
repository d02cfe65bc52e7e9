# SPDX-License-Identifier: MIT
# What the compiler's preprocessor makes of a few lines, for the checks that
# read the operators' spellings and messages from the headers that hold them.

# preprocessed(CXX CODE FILE VARIABLE [FLAG...]): CODE written to FILE and
# preprocessed by CXX with the FLAGs; its ";" stand as <semicolon>, which a
# CMake list would otherwise take apart.
function(preprocessed cxx code file variable)
  file(WRITE "${file}" "${code}")
  execute_process(COMMAND "${cxx}" -std=c++20 -E -P ${ARGN} "${file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${cxx} cannot preprocess ${file}:\n${errors}")
  endif()
  string(REPLACE ";" "<semicolon>" output "${output}")
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# joined_literals(TEXT VARIABLE): the string literals of TEXT, joined as the
# compiler joins them (none of them holds a quote).
function(joined_literals text variable)
  string(REGEX MATCHALL "\"[^\"]*\"" pieces "${text}")
  string(REPLACE "\"" "" joined "${pieces}")
  string(REPLACE ";" "" joined "${joined}")
  set(${variable} "${joined}" PARENT_SCOPE)
endfunction()
