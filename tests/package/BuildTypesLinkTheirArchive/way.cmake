# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Debug links the Debug archive and every other configuration Release's,
# from a prefix with both; from a prefix with one, everything links it.
set(types Debug Release RelWithDebInfo MinSizeRel None none)
set(fixture "${WORK}/InstallDebugAndRelease")
foreach(type IN ITEMS Debug Release)
  step("installing ${type} alone" ${CMAKE_COMMAND} --install "${fixture}/${type}" --config ${type}
    --prefix "${here}/${type}-only")
endforeach()
foreach(case IN ITEMS "moved|${debug_archive}|${release_archive}" "Debug-only|${debug_archive}|${debug_archive}"
    "Release-only|${release_archive}|${release_archive}")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 for_debug)
  list(GET case 2 for_others)
  set(prefix "${here}/${name}")
  if(name STREQUAL "moved")
    set(prefix "${moved}")
  endif()
  archives_linked("${prefix}" linked ${types})
  foreach(entry IN LISTS linked)
    string(REGEX MATCH "^([^=]*)=(.*)$" _ "${entry}")
    set(expected "${for_others}")
    if(CMAKE_MATCH_1 STREQUAL "Debug")
      set(expected "${for_debug}")
    endif()
    if(NOT CMAKE_MATCH_2 STREQUAL expected)
      message(FATAL_ERROR "with ${name}, build type ${CMAKE_MATCH_1} links ${CMAKE_MATCH_2}, not ${expected}")
    endif()
  endforeach()
  message(STATUS "${name}: ${linked}")
endforeach()
