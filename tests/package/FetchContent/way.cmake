# SPDX-License-Identifier: MIT
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# A repository of the tree under test, committed or not, as a fresh clone
# would have it.
set(repository "${here}/repository")
copy_checkout_or_skip("${repository}")
set(git "${GIT_EXECUTABLE}" -C "${repository}" -c user.name=ci -c user.email=ci@localhost -c core.autocrlf=false)
step("git init" ${git} init -q)
step("git add" ${git} add -A)
step("git commit" ${git} commit -q -m "the tree under test")
execute_process(COMMAND ${git} rev-parse HEAD OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE)
configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=FetchContent
  "-DCOMPLEX_DEMO_GIT_REPOSITORY=${repository}" -DCOMPLEX_DEMO_GIT_TAG=${commit} -DCONSUMER_EXPORTS=ON)
build("${here}/build")
expect_consumer_prints("${here}/build")
expect_stays_its_own("${here}/build" "${here}/build/_deps/complex-demo-build")
expect_installs("${here}/build" "${here}/installed" OURS)
expect_downstream("${here}/installed" "")
