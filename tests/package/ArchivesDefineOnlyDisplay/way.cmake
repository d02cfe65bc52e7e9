# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Weak symbols are the standard library's inline functions; a strong one
# other than display would clash with a user's function of the same name.
skip_unless_nm("the archives' symbols are read")
find_libdir("${moved}" libdir)
foreach(file IN ITEMS "${release_archive}" "${debug_archive}")
  defined_symbols(symbols "${libdir}/${file}" -g)
  string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
  set(strong "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* *[TDBRCG] (.*)$")
      list(APPEND strong "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT strong STREQUAL "complex_demo::Complex::display() const")
    message(FATAL_ERROR "${file} defines these strong symbols: ${strong}")
  endif()
endforeach()
message(STATUS "both archives define complex_demo::Complex::display() const and no other strong symbol")
