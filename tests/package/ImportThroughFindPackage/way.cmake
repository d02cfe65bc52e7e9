# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
# label: module
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

import_way("-DCMAKE_PREFIX_PATH=${moved}" -DCMAKE_BUILD_TYPE=Release)

# The same prefix, found by a CMake older than 3.28, gives the library
# alone, without a word about the module, where such a CMake is installed.
find_program(older_cmake cmake PATHS /usr/bin /usr/local/bin NO_DEFAULT_PATH NO_CACHE)
if(older_cmake)
  execute_process(COMMAND "${older_cmake}" --version OUTPUT_VARIABLE older_version)
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" older_version "${older_version}")
  if(older_version VERSION_LESS 3.28)
    set(build "${here}/cmake-${older_version}")
    file(REMOVE_RECURSE "${build}")
    step("configuring ${consumer} with CMake ${older_version}" "${older_cmake}" -S "${consumer}" -B "${build}"
      ${forwarded} "-DCMAKE_PREFIX_PATH=${moved}" -DCMAKE_BUILD_TYPE=Release)
    step("building it with CMake ${older_version}" "${older_cmake}" --build "${build}" --parallel)
    expect_consumer_prints("${build}")
  endif()
endif()
