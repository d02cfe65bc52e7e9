# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Two copies of the library whose display texts differ (the second writes
# "j" for "i"), a plugin built on each, both loaded into one process.
skip_unless_nm("plugins are tested")
copy_checkout_or_skip("${here}/other")
file(READ "${here}/other/src/Complex.cpp" source)
string(REPLACE "putText(rest, \"i\");" "putText(rest, \"j\");" changed "${source}")
if(changed STREQUAL source)
  message(FATAL_ERROR "src/Complex.cpp no longer writes its \"i\" as putText(rest, \"i\")")
endif()
file(WRITE "${here}/other/src/Complex.cpp" "${changed}")
configure("${here}/other" "${here}/other-build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
  -DCOMPLEX_DEMO_BUILD_PROGRAM=OFF)
build("${here}/other-build")
install("${here}/other-build" "${here}/other-installed")
set(plugins "")
foreach(prefix IN ITEMS "${moved}" "${here}/other-installed")
  list(LENGTH plugins index)
  configure("${consumer}/plugins" "${here}/plugin-${index}" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_PREFIX_PATH=${prefix}")
  build("${here}/plugin-${index}")
  read_built("${here}/plugin-${index}")
  list(APPEND plugins "${plugin}")
  # The host built on the first copy, whose display writes "i".
  if(index EQUAL 0)
    set(our_host "${host}")
  endif()
endforeach()
# Loaded with RTLD_GLOBAL in either order, and with RTLD_LOCAL: each
# plugin's own text, then the host's catch of what each throws, shown by
# the host's own copy.
foreach(load IN ITEMS "0;1" "1;0" "--local;0;1")
  set(arguments "")
  set(expected "")
  set(caught "")
  foreach(index IN LISTS load)
    if(index STREQUAL "--local")
      list(APPEND arguments --local)
      continue()
    endif()
    list(GET plugins ${index} path)
    list(APPEND arguments "${path}")
    if(index EQUAL 0)
      string(APPEND expected "2.5-2i\n")
    else()
      string(APPEND expected "2.5-2j\n")
    endif()
    string(APPEND caught "caught 2.5-2i\n")
  endforeach()
  string(APPEND expected "${caught}")
  execute_process(COMMAND "${our_host}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "the host (${arguments}) printed '${output}' (${status}, ${errors}), expected '${expected}'")
  endif()
endforeach()
message(STATUS "each plugin printed its own copy's text, in either order, and the host caught what each threw")
