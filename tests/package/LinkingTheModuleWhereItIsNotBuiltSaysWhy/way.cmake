# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# Where this build has no module (a compiler, generator or CMake that cannot
# build one), a project that links complex-demo::module anyway, through
# add_subdirectory or through the package installed from this build, stops
# at configure naming its target and what the module needs, not at CMake's
# "the target was not found".
if(MODULE)
  skip("this build has the module")
  return()
endif()
set(project "${here}/project")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
  "project(importer LANGUAGES CXX)\n"
  "if(FROM STREQUAL \"add_subdirectory\")\n  add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n"
  "else()\n  find_package(complex-demo CONFIG REQUIRED)\nendif()\n"
  "add_executable(importer main.cpp)\ntarget_link_libraries(importer PRIVATE complex-demo::module)\n")
file(WRITE "${project}/main.cpp" "int main() { return 0; }\n")
foreach(from IN ITEMS add_subdirectory find_package)
  set(build "${here}/${from}")
  file(REMOVE_RECURSE "${build}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${build}" ${forwarded} -DFROM=${from}
      "-DCMAKE_PREFIX_PATH=${moved}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake wraps the message's lines.
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(why "the module needs ")
  if(from STREQUAL "find_package")
    set(why "the package was installed without it, as the module needs ")
  endif()
  if(status EQUAL 0 OR NOT output MATCHES "target importer links complex-demo::module, which this build does not have: ${why}(.*)\\. Link complex-demo::complex")
    message(FATAL_ERROR "linking complex-demo::module where it is not built (${from}) did not stop naming why:\n${output}")
  endif()
  set(lacks "${CMAKE_MATCH_1}")
  # A CMake older than 3.28 looks for no clang-scan-deps: its absence says nothing.
  if(CMAKE_VERSION VERSION_LESS 3.28 AND lacks MATCHES "clang-scan-deps")
    message(FATAL_ERROR "CMake ${CMAKE_VERSION} does not look for clang-scan-deps, yet the message names it: ${lacks}")
  endif()
  message(STATUS "${from}: linking complex-demo::module stops, as the module needs ${lacks}")
endforeach()
