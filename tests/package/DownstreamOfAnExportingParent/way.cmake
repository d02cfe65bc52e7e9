# SPDX-License-Identifier: MIT
# fixture: needs complex_demo_installed
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_PREFIX_PATH=${moved}" -DCONSUMER_EXPORTS=ON)
build("${here}/build")
install("${here}/build" "${here}/installed")
expect_downstream("${here}/installed;${moved}" Release)
