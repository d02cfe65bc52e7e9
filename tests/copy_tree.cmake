# SPDX-License-Identifier: MIT
# copy_tree(SOURCE DESTINATION RESULT): copies the git checkout SOURCE as a
# fresh clone of it would hold it now, committed or not: the files git
# tracks and the untracked ones it does not ignore, but no build folder (one
# that holds a CMakeCache.txt, such as an IDE's cmake-build-debug) and no
# repository nested in it. RESULT is empty on success, or why there is no
# copy: git is missing, or SOURCE is not the top of a checkout. It sets
# GIT_EXECUTABLE for the caller.
function(copy_tree source destination result)
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    set(${result} "git is not installed" PARENT_SCOPE)
    return()
  endif()
  set(GIT_EXECUTABLE "${GIT_EXECUTABLE}" PARENT_SCOPE)
  # The prefix is empty at the top of a checkout; git of MSYS2 spells the
  # top folder itself in its own way.
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-prefix
    WORKING_DIRECTORY "${source}" RESULT_VARIABLE status OUTPUT_VARIABLE prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT prefix STREQUAL "")
    set(${result} "${source} is not a git checkout of its own" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard
    WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" files "${files}")
  set(builds "")
  foreach(file IN LISTS files)
    if(file MATCHES "^(.*/)?CMakeCache\\.txt$")
      list(APPEND builds "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${destination}")
  foreach(file IN LISTS files)
    set(in_build OFF)
    foreach(build IN LISTS builds)
      string(FIND "${file}" "${build}" at)
      if(at EQUAL 0)
        set(in_build ON)
      endif()
    endforeach()
    # A nested repository is listed as its folder, with a closing slash.
    if(NOT in_build AND NOT file MATCHES "/$" AND NOT IS_DIRECTORY "${source}/${file}"
        AND EXISTS "${source}/${file}")
      get_filename_component(folder "${destination}/${file}" DIRECTORY)
      file(MAKE_DIRECTORY "${folder}")
      file(COPY_FILE "${source}/${file}" "${destination}/${file}")
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()
