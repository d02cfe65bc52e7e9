# SPDX-License-Identifier: MIT
# One way another project takes the library, configured, built and run with
# the build's generator and compiler (tests/package/CMakeLists.txt passes
# them, and names each way). Ways that need the installed package use the
# prefix that WAY=InstallDebugAndRelease leaves in WORK/moved.
cmake_minimum_required(VERSION 3.25)

set(consumer "${SOURCE_DIR}/tests/consumer")
set(moved "${WORK}/moved")
set(here "${WORK}/${WAY}")
string(REPLACE "|" ";" forwarded "${FORWARDED}")
string(REPLACE "|" ";" archive "${ARCHIVE}")
list(GET archive 0 archive_stem)
list(GET archive 1 archive_suffix)
set(release_archive "${archive_stem}${archive_suffix}")
set(debug_archive "${archive_stem}d${archive_suffix}")
# A consumer built without CMake takes the build's own compiler and linker
# flags too: an archive built with -fsanitize or -stdlib=libc++ links only
# with them.
separate_arguments(build_cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(build_link_flags UNIX_COMMAND "${LINK_FLAGS}")
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" _ "${VERSION}")
set(major ${CMAKE_MATCH_1})
set(minor ${CMAKE_MATCH_2})

# step(WHAT COMMAND...): runs the command, and stops with its output if it fails.
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
endfunction()

function(skip reason)
  message("SKIPPED: ${reason}")
endfunction()

# Copies the checkout to DESTINATION as a fresh clone holds it, or skips the
# test (a macro, so that its return() ends the script) and says why not.
include("${SOURCE_DIR}/tests/copy_tree.cmake")
macro(copy_checkout_or_skip destination)
  copy_tree("${SOURCE_DIR}" "${destination}" no_copy)
  if(no_copy)
    skip("${no_copy}, and this test copies the checkout with git")
    return()
  endif()
endmacro()

# configure(SOURCE BUILD ARGS...): a fresh build folder, this build's
# generator and compiler, and ARGS.
function(configure source build)
  file(REMOVE_RECURSE "${build}")
  step("configuring ${source} in ${build}" ${CMAKE_COMMAND} -S "${source}" -B "${build}" ${forwarded} ${ARGN})
endfunction()

# The configuration the build in BUILD makes and installs: its build type,
# which may be none; under a multi-config generator the same, or Debug for none.
function(built_config build out)
  file(STRINGS "${build}/CMakeCache.txt" entries REGEX "^CMAKE_(CONFIGURATION_TYPES|BUILD_TYPE):")
  set(config "")
  set(multi_config OFF)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^CMAKE_CONFIGURATION_TYPES:")
      set(multi_config ON)
    elseif(entry MATCHES "^CMAKE_BUILD_TYPE:[A-Z]*=(.*)$")
      set(config "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(multi_config AND NOT config)
    set(config Debug)
  endif()
  set(${out} "${config}" PARENT_SCOPE)
endfunction()

# build(BUILD): builds the configuration built_config names.
function(build build)
  built_config("${build}" config)
  set(config_argument "")
  if(config)
    set(config_argument --config ${config})
  endif()
  step("building ${build} (${config})" ${CMAKE_COMMAND} --build "${build}" ${config_argument} --parallel)
endfunction()

function(install build prefix)
  built_config("${build}" config)
  set(config_argument "")
  if(config)
    set(config_argument --config ${config})
  endif()
  step("installing ${build} (${config})" ${CMAKE_COMMAND} --install "${build}" ${config_argument} --prefix "${prefix}")
endfunction()

# Includes what a build of tests/consumer or downstream wrote of the
# configuration it built.
macro(read_built build)
  built_config("${build}" read_config)
  include("${build}/built-${read_config}.cmake")
endmacro()

# Runs PROGRAM, which must print EXPECTED (by default the line of
# tests/consumer/app.cpp and downstream/main.cpp) and exit 0.
function(expect_prints program)
  set(expected "2.5-2i")
  if(ARGC GREATER 1)
    set(expected "${ARGV1}")
  endif()
  execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(STRIP "${output}" output)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${program} printed '${output}' (exit ${status}, stderr '${errors}'), expected '${expected}'")
  endif()
  message(STATUS "${program} printed: ${output}")
endfunction()

# The consumer's two programs: its app, and both (its own Complex, ours, and
# ours from inside its shared library).
function(expect_consumer_prints build)
  read_built("${build}")
  expect_prints("${app}")
  expect_prints("${both}" "theirs(1, 2) 2.5-2i 3.5-2i")
endfunction()

function(expect_links build name)
  read_built("${build}")
  get_filename_component(file "${linked}" NAME)
  if(NOT file STREQUAL name)
    message(FATAL_ERROR "app links ${linked}, not ${name}")
  endif()
  message(STATUS "app links ${name}")
endfunction()

# The folder under PREFIX that holds cmake/complex-demo: lib, lib64 or another.
function(find_libdir prefix out)
  file(GLOB_RECURSE configs "${prefix}/*/cmake/complex-demo/complex-demo-config.cmake")
  list(LENGTH configs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${prefix} holds ${count} complex-demo-config.cmake files: ${configs}")
  endif()
  get_filename_component(dir "${configs}" DIRECTORY)
  get_filename_component(dir "${dir}/../.." ABSOLUTE)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# A consumer build that took the library as a subproject, with SUBPROJECT
# its binary folder: its build type is its own (none given, so none), no
# test, benchmark or dashboard of ours is configured there, and what our
# target hands app's compile is neither a warning nor a floating-point flag,
# nor a folder that holds a file that could stand in for <complex.h>.
# The consumer's app is compiled with no warning or floating-point flag of
# ours: the library's flags stay on its own files.
function(expect_keeps_its_own_flags build)
  read_built("${build}")
  foreach(option IN LISTS app_options app_definitions)
    if(option MATCHES "^(-W|/W|/wd|-f.*math|-fsigned-zeros|-fno-signed-zeros|-ffp-|/fp:|/arch:IA32)|_CRT_SECURE")
      message(FATAL_ERROR "our flag reaches the consumer's app: ${option}")
    endif()
  endforeach()
  set(app_includes "${app_includes}" PARENT_SCOPE)
endfunction()

function(expect_stays_its_own build subproject)
  file(STRINGS "${build}/CMakeCache.txt" cached REGEX "^(CMAKE_BUILD_TYPE|BUILD_TESTING):")
  foreach(entry IN LISTS cached)
    if(entry MATCHES "^BUILD_TESTING:")
      message(FATAL_ERROR "the subproject gave its parent a BUILD_TESTING option")
    elseif(NOT entry MATCHES "=$")
      message(FATAL_ERROR "the subproject set the build type: ${entry}")
    endif()
  endforeach()
  foreach(folder IN ITEMS tests bench)
    if(EXISTS "${subproject}/${folder}")
      message(FATAL_ERROR "the subproject configured its ${folder}: ${subproject}/${folder}")
    endif()
  endforeach()
  file(GLOB_RECURSE dashboards "${build}/DartConfiguration.tcl")
  if(dashboards)
    message(FATAL_ERROR "the subproject included CTest's dashboard: ${dashboards}")
  endif()
  expect_keeps_its_own_flags("${build}")
  foreach(dir IN LISTS app_includes)
    file(GLOB shadows "${dir}/[Cc][Oo][Mm][Pp][Ll][Ee][Xx].[Hh]")
    if(shadows)
      message(FATAL_ERROR "${dir} is on app's include path and holds ${shadows}")
    endif()
  endforeach()
  message(STATUS "the subproject left the consumer's build type, tests and flags alone")
endfunction()

# Installs the consumer build into PREFIX and checks which of our files came
# along: none, or (with OURS) the header, the archive app links and the
# package files; never our program.
function(expect_installs build prefix)
  file(REMOVE_RECURSE "${prefix}")
  install("${build}" "${prefix}")
  if(EXISTS "${prefix}/bin/complex-demo${EXE_SUFFIX}")
    message(FATAL_ERROR "the consumer's install holds our program")
  endif()
  if(NOT ARGV2 STREQUAL "OURS")
    file(GLOB_RECURSE ours "${prefix}/*complex-demo*")
    if(ours)
      message(FATAL_ERROR "the consumer's install holds these of ours, unasked: ${ours}")
    endif()
    message(STATUS "the consumer's install holds nothing of ours")
    return()
  endif()
  find_libdir("${prefix}" libdir)
  read_built("${build}")
  get_filename_component(archive_name "${linked}" NAME)
  foreach(file IN ITEMS "${prefix}/include/complex-demo/Complex.h" "${libdir}/${archive_name}"
      "${libdir}/cmake/complex-demo/complex-demo-targets.cmake" "${libdir}/pkgconfig/complex-demo.pc")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "the consumer's install lacks our ${file}")
    endif()
  endforeach()
  message(STATUS "the consumer's install holds our library and package, and not our program")
endfunction()

# Builds tests/consumer/downstream against the consumer installed in the
# first of PREFIXES, which finds complex-demo itself in the others; runs it.
# TYPE is the consumer's build type, and downstream's: Release, or none.
function(expect_downstream prefixes type)
  set(build "${here}/downstream")
  file(MAKE_DIRECTORY "${here}")
  # A list in one -D argument would be split; an initial cache keeps it whole.
  file(WRITE "${here}/prefixes.cmake" "set(CMAKE_PREFIX_PATH [[${prefixes}]] CACHE STRING \"\")\n")
  set(type_argument "")
  if(type)
    set(type_argument -DCMAKE_BUILD_TYPE=${type})
  endif()
  configure("${consumer}/downstream" "${build}" -C "${here}/prefixes.cmake" ${type_argument})
  build("${build}")
  read_built("${build}")
  expect_prints("${downstream}")
endfunction()

# expect_app_builds_with(FLAG...): app.cpp compiled and linked with
# pkg-config's FLAGs alone, as its README line does, prints its line.
function(expect_app_builds_with)
  file(MAKE_DIRECTORY "${here}")
  step("compiling app.cpp with pkg-config's flags" "${CXX}" -std=c++20 ${build_cxx_flags}
    "${consumer}/app.cpp" ${ARGN} ${build_link_flags} -o "${here}/app${EXE_SUFFIX}")
  expect_prints("${here}/app${EXE_SUFFIX}")
endfunction()
function(pkg_config_path out)
  find_libdir("${moved}" libdir)
  set(${out} "${libdir}/pkgconfig" PARENT_SCOPE)
endfunction()

# nm's demangled list of the symbols FILE defines, with the further nm
# flags after it.
function(defined_symbols out file)
  execute_process(COMMAND "${NM}" -C --defined-only ${ARGN} "${file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE symbols ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm ${ARGN} ${file} failed: ${errors}")
  endif()
  set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

# The shared library LIBRARY exports no symbol of ours (where nm reads its
# dynamic symbols: ELF).
function(expect_exports_nothing_of_ours library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DEBUG_ARCHIVE" "" "")
  if(NOT NM)
    message(STATUS "not ELF: ${library}'s exports are not read here")
    return()
  endif()
  defined_symbols(symbols "${library}" -D)
  string(REGEX MATCHALL "[0-9a-fA-F]+ [A-Za-z] complex_demo::[^\n]*" ours "${symbols}")
  if(ours)
    list(JOIN ours "\n" ours)
    message(FATAL_ERROR "${library} exports these of ours:\n${ours}")
  endif()
  # Nothing else but the library's own, except, as docs/reuse.md says, the
  # standard library's inline functions out of line in clang's Debug archive.
  string(REGEX MATCHALL "[0-9a-fA-F]+ [A-Za-z] [^\n]*" exported "${symbols}")
  # The library's own, and the markers some linkers define in every one.
  list(FILTER exported EXCLUDE REGEX "^[0-9a-fA-F]+ [A-Za-z] (consumer::|(__bss_start|_edata|_end|_init|_fini)$)")
  if(arg_DEBUG_ARCHIVE AND CXX_ID MATCHES "Clang")
    list(FILTER exported EXCLUDE REGEX "^[0-9a-fA-F]+ W ([^ ]+ )*(std|__gnu_cxx)::")
  endif()
  if(exported)
    list(JOIN exported "\n" exported)
    message(FATAL_ERROR "${library} exports these beside its own:\n${exported}")
  endif()
  message(STATUS "${library} exports nothing of ours")
endfunction()

# The archive a project that finds the package in PREFIX links, for each of
# TYPES (a build type, or "none" for none), as "TYPE=archive" in OUT.
function(archives_linked prefix out)
  set(project "${here}/types")
  file(REMOVE_RECURSE "${project}")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(types LANGUAGES NONE)\nfind_package(complex-demo CONFIG REQUIRED)\n"
    "file(GENERATE OUTPUT \${CMAKE_BINARY_DIR}/linked-$<CONFIG>.txt CONTENT $<TARGET_FILE_NAME:complex-demo::complex>)\n")
  set(result "")
  foreach(type IN LISTS ARGN)
    set(build "${project}/build-${type}")
    set(config "${type}")
    if(type STREQUAL "none")
      set(config "")
    endif()
    file(WRITE "${project}/cache-${type}.cmake" "set(CMAKE_BUILD_TYPE [[${config}]] CACHE STRING \"\")\n"
      "set(CMAKE_CONFIGURATION_TYPES [[${config}]] CACHE STRING \"\")\n")
    if(NOT config)
      # A multi-config generator always has a configuration.
      file(WRITE "${project}/cache-${type}.cmake" "set(CMAKE_BUILD_TYPE [[]] CACHE STRING \"\")\n")
    endif()
    step("configuring for ${type}" ${CMAKE_COMMAND} -S "${project}" -B "${build}" ${forwarded}
      -C "${project}/cache-${type}.cmake" "-DCMAKE_PREFIX_PATH=${prefix}")
    file(GLOB linked "${build}/linked-*.txt")
    list(LENGTH linked count)
    if(type STREQUAL "none" AND count GREATER 1)
      # A multi-config generator always builds some configuration.
      continue()
    elseif(NOT count EQUAL 1)
      message(FATAL_ERROR "configuring for ${type} wrote ${count} files: ${linked}")
    endif()
    file(READ "${linked}" archive)
    list(APPEND result "${type}=${archive}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${here}")

if(WAY STREQUAL "InstallDebugAndRelease")
  # Both configurations into one prefix, which is then moved: every path in
  # it must be relative to the prefix.
  set(installed "${WORK}/installed")
  file(REMOVE_RECURSE "${installed}" "${moved}")
  foreach(type IN ITEMS Debug Release)
    configure("${SOURCE_DIR}" "${here}/${type}" -DCMAKE_BUILD_TYPE=${type}
      -DCOMPLEX_DEMO_BUILD_TESTS=OFF -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF -DCOMPLEX_DEMO_WARNINGS_AS_ERRORS=ON)
    build("${here}/${type}")
    install("${here}/${type}" "${installed}")
  endforeach()
  file(RENAME "${installed}" "${moved}")
  find_libdir("${moved}" libdir)
  set(package "${libdir}/cmake/complex-demo")
  foreach(file IN ITEMS "${moved}/include/complex-demo/Complex.h" "${moved}/bin/complex-demo${EXE_SUFFIX}"
      "${libdir}/${release_archive}" "${libdir}/${debug_archive}" "${libdir}/pkgconfig/complex-demo.pc"
      "${package}/complex-demo-config.cmake" "${package}/complex-demo-config-version.cmake"
      "${package}/complex-demo-targets.cmake" "${package}/complex-demo-targets-debug.cmake"
      "${package}/complex-demo-targets-release.cmake")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "the install lacks ${file}")
    endif()
  endforeach()
  # The program's manual page comes with it, where manual pages are read.
  if(NOT EXE_SUFFIX AND NOT EXISTS "${moved}/share/man/man1/complex-demo.1")
    message(FATAL_ERROR "the install lacks the manual page share/man/man1/complex-demo.1")
  endif()
  file(GLOB_RECURSE files "${moved}/*")
  foreach(file IN LISTS files)
    # The text in each file, binary ones too.
    file(STRINGS "${file}" content)
    string(FIND "${content}" "${installed}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} names the folder the prefix was installed to, ${installed}")
    endif()
  endforeach()
  list(LENGTH files count)
  message(STATUS "${count} files in the moved prefix, none naming where they were installed")

elseif(WAY STREQUAL "ArchivesDefineOnlyDisplay")
  # Weak symbols are the standard library's inline functions; a strong one
  # other than display would clash with a user's function of the same name.
  if(NOT NM)
    skip("the archives' symbols are read on ELF platforms, and this is not one")
    return()
  endif()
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

elseif(WAY STREQUAL "FindPackageVersions")
  # SameMajorVersion, for the installed VERSION: any request of the same
  # major up to VERSION, and no other.
  math(EXPR previous "${major} - 1")
  math(EXPR next "${major} + 1")
  math(EXPR next_minor "${minor} + 1")
  foreach(request IN ITEMS "accepted:" "accepted:${major}.${minor}" "accepted:${major}"
      "accepted:${VERSION}" "accepted:${major}.${minor}...<${next}.0"
      "refused:${previous}.0" "refused:${major}.${next_minor}" "refused:${next}.0"
      "refused:${previous}.0...<${next}.0" "refused:${major}.${minor} COMPONENTS nosuch")
    string(REGEX MATCH "^([a-z]+):(.*)$" _ "${request}")
    set(verdict ${CMAKE_MATCH_1})
    set(request "${CMAKE_MATCH_2}")
    set(project "${here}/request")
    file(REMOVE_RECURSE "${project}")
    file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
      "project(request LANGUAGES NONE)\nfind_package(complex-demo ${request} CONFIG REQUIRED)\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
        "-DCMAKE_PREFIX_PATH=${moved}"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0 AND NOT verdict STREQUAL "accepted")
      message(FATAL_ERROR "find_package(complex-demo ${request}) accepted version ${VERSION}")
    elseif(NOT status EQUAL 0 AND NOT verdict STREQUAL "refused")
      message(FATAL_ERROR "find_package(complex-demo ${request}) was refused:\n${output}")
    elseif(NOT status EQUAL 0 AND NOT request MATCHES "COMPONENTS" AND NOT output MATCHES "version: ${VERSION}")
      message(FATAL_ERROR "the refusal of ${request} does not name version ${VERSION}:\n${output}")
    endif()
    message(STATUS "find_package(complex-demo ${request}): ${verdict}")
  endforeach()

elseif(WAY MATCHES "^FindPackage(Debug|Release)$")
  set(type ${CMAKE_MATCH_1})
  configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=${type}
    "-DCMAKE_PREFIX_PATH=${moved}")
  build("${here}/build")
  expect_consumer_prints("${here}/build")
  expect_keeps_its_own_flags("${here}/build")
  if(type STREQUAL "Debug")
    expect_links("${here}/build" "${debug_archive}")
    # Unoptimised, the header's inline functions are emitted into it too.
    read_built("${here}/build")
    expect_exports_nothing_of_ours("${shared}" DEBUG_ARCHIVE)
  else()
    expect_links("${here}/build" "${release_archive}")
  endif()

elseif(WAY STREQUAL "DownstreamOfAnExportingParent")
  configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_PREFIX_PATH=${moved}" -DCONSUMER_EXPORTS=ON)
  build("${here}/build")
  install("${here}/build" "${here}/installed")
  expect_downstream("${here}/installed;${moved}" Release)

elseif(WAY STREQUAL "PkgConfig")
  find_program(pkg_config NAMES pkg-config pkgconf)
  if(NOT pkg_config)
    skip("pkg-config is not installed")
    return()
  elseif(CXX_FRONTEND STREQUAL "MSVC")
    skip("pkg-config's flags are for GCC-style compilers, and this one is MSVC's")
    return()
  endif()
  pkg_config_path(pc_path)
  set(ENV{PKG_CONFIG_PATH} "${pc_path}")
  execute_process(COMMAND "${pkg_config}" --modversion complex-demo OUTPUT_VARIABLE modversion
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT modversion STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config --modversion says '${modversion}', not ${VERSION}")
  endif()
  math(EXPR next_minor "${minor} + 1")
  execute_process(COMMAND "${pkg_config}" --atleast-version=${major}.${minor} complex-demo RESULT_VARIABLE at_least)
  execute_process(COMMAND "${pkg_config}" --atleast-version=${major}.${next_minor} complex-demo RESULT_VARIABLE newer)
  if(NOT at_least EQUAL 0 OR newer EQUAL 0)
    message(FATAL_ERROR "pkg-config --atleast-version does not answer for ${VERSION}")
  endif()
  execute_process(COMMAND "${pkg_config}" --cflags --libs complex-demo OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  # Release was installed last, and pkg-config knows the one configuration.
  if(NOT flags MATCHES "(^| )-lcomplex-demo( |$)")
    message(FATAL_ERROR "pkg-config --libs says: ${flags}")
  endif()
  # The C++20 flag comes from the consumer, and no warning or floating-point
  # flag of ours goes with the library.
  if(flags MATCHES "(^| )(-W[^l]|-f[a-z-]*math|-ffp-|-std=)")
    message(FATAL_ERROR "pkg-config --cflags hands the consumer a flag of ours: ${flags}")
  endif()
  # pkg-config escapes the spaces in its paths as a shell would read them.
  separate_arguments(flags UNIX_COMMAND "${flags}")
  expect_app_builds_with(${flags})
  if(NM)
    step("linking a shared library with pkg-config's flags" "${CXX}" -std=c++20 ${build_cxx_flags}
      -shared -fPIC "-I${consumer}/include" "${consumer}/shared.cpp" ${flags} ${build_link_flags}
      -o "${here}/libshared.so")
    expect_exports_nothing_of_ours("${here}/libshared.so")
  endif()

elseif(WAY MATCHES "^MesonThrough(PkgConfig|CMake)$")
  set(method cmake)
  if(CMAKE_MATCH_1 STREQUAL "PkgConfig")
    set(method pkg-config)
  endif()
  find_program(meson meson)
  find_program(pkg_config NAMES pkg-config pkgconf)
  if(NOT meson)
    skip("Meson is not installed")
    return()
  elseif(method STREQUAL "pkg-config" AND NOT pkg_config)
    skip("pkg-config is not installed")
    return()
  endif()
  pkg_config_path(pc_path)
  step("meson setup" ${CMAKE_COMMAND} -E env "CXX=${CXX}" "CXXFLAGS=${CXX_FLAGS}"
    "LDFLAGS=${LINK_FLAGS}" "PKG_CONFIG_PATH=${pc_path}"
    "CMAKE_PREFIX_PATH=${moved}" "${meson}" setup "${here}/build" "${consumer}" -Dmethod=${method})
  step("meson compile" "${meson}" compile -C "${here}/build")
  expect_prints("${here}/build/app${EXE_SUFFIX}")

elseif(WAY STREQUAL "AddSubdirectory")
  configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=add_subdirectory
    "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}")
  build("${here}/build")
  expect_consumer_prints("${here}/build")
  expect_stays_its_own("${here}/build" "${here}/build/complex-demo")
  expect_installs("${here}/build" "${here}/installed")

elseif(WAY STREQUAL "AddSubdirectoryExportingASharedLibrary")
  # BUILD_SHARED_LIBS=ON makes the consumer's libraries shared and leaves ours
  # static. The parent builds our program too, which its install leaves out.
  configure("${consumer}" "${here}/build" -DCOMPLEX_DEMO_FROM=add_subdirectory
    "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}" -DCONSUMER_EXPORTS=ON -DBUILD_SHARED_LIBS=ON
    -DCOMPLEX_DEMO_BUILD_PROGRAM=ON)
  build("${here}/build")
  expect_consumer_prints("${here}/build")
  read_built("${here}/build")
  get_filename_component(file "${linked}" NAME)
  if(NOT file STREQUAL release_archive AND NOT file STREQUAL debug_archive)
    message(FATAL_ERROR "app links ${linked}, not our static archive")
  endif()
  expect_installs("${here}/build" "${here}/installed" OURS)
  expect_downstream("${here}/installed" "")

elseif(WAY STREQUAL "FetchContent")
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

elseif(WAY STREQUAL "BuildTypesLinkTheirArchive")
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

elseif(WAY STREQUAL "PluginsKeepTheirOwnCopies")
  # Two copies of the library whose display texts differ (the second writes
  # "j" for "i"), a plugin built on each, both loaded into one process.
  if(NOT NM)
    skip("plugins are tested where GNU nm reads ELF objects, and this is not such a platform")
    return()
  endif()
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
  endforeach()
  foreach(order IN ITEMS "0;1" "1;0")
    set(arguments "")
    set(expected "")
    foreach(index IN LISTS order)
      list(GET plugins ${index} path)
      list(APPEND arguments "${path}")
      if(index EQUAL 0)
        string(APPEND expected "2.5-2i\n")
      else()
        string(APPEND expected "2.5-2j\n")
      endif()
    endforeach()
    execute_process(COMMAND "${host}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
      ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
      message(FATAL_ERROR "the host printed '${output}' (${status}, ${errors}), expected '${expected}'")
    endif()
  endforeach()
  message(STATUS "each plugin printed its own copy's text, in either order")

elseif(WAY STREQUAL "LibraryOnlyInstall")
  # As a package manager builds it: the library alone, installed.
  configure("${SOURCE_DIR}" "${here}/library" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    -DCOMPLEX_DEMO_BUILD_PROGRAM=OFF)
  foreach(folder IN ITEMS tests bench)
    if(EXISTS "${here}/library/${folder}")
      message(FATAL_ERROR "BUILD_TESTING=OFF configured the ${folder}")
    endif()
  endforeach()
  build("${here}/library")
  install("${here}/library" "${here}/library-installed")
  # The program built by default, but only the library built: the
  # Development component installs.
  configure("${SOURCE_DIR}" "${here}/component" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
  step("building the library alone" ${CMAKE_COMMAND} --build "${here}/component" --config Release
    --target complex_demo)
  step("installing the Development component" ${CMAKE_COMMAND} --install "${here}/component"
    --config Release --component Development --prefix "${here}/component-installed")
  foreach(prefix IN ITEMS "${here}/library-installed" "${here}/component-installed")
    if(EXISTS "${prefix}/bin")
      message(FATAL_ERROR "${prefix} holds a bin folder: the program was installed")
    endif()
    find_libdir("${prefix}" libdir)
    if(NOT EXISTS "${libdir}/${release_archive}" OR NOT EXISTS "${prefix}/include/complex-demo/Complex.h")
      message(FATAL_ERROR "${prefix} lacks the archive or the header")
    endif()
  endforeach()
  message(STATUS "the library alone installs, with no program, both ways")

elseif(WAY STREQUAL "InstallUnderExcludeFromAllStops")
  set(project "${here}/project")
  foreach(install IN ITEMS OFF ON)
    file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
      "project(excluded LANGUAGES CXX)\nset(COMPLEX_DEMO_INSTALL ${install})\n"
      "add_subdirectory([[${SOURCE_DIR}]] complex-demo EXCLUDE_FROM_ALL)\n")
    file(REMOVE_RECURSE "${project}/build")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(install AND (status EQUAL 0 OR NOT output MATCHES "EXCLUDE_FROM_ALL, which drops its install rules"))
      message(FATAL_ERROR "COMPLEX_DEMO_INSTALL=ON under EXCLUDE_FROM_ALL did not stop with the reason:\n${output}")
    elseif(NOT install AND NOT status EQUAL 0)
      message(FATAL_ERROR "EXCLUDE_FROM_ALL alone was refused:\n${output}")
    endif()
  endforeach()
  message(STATUS "EXCLUDE_FROM_ALL works alone, and stops COMPLEX_DEMO_INSTALL=ON with the reason")

elseif(WAY MATCHES "^InstallInto(Lib64|OtherLayouts)$")
  # Lib64: as Fedora and openSUSE install, the archive, its CMake package
  # and its .pc file under lib64. OtherLayouts: Debian's libdir two levels
  # deep, and an include directory of the packager's own. Each is found by
  # find_package and by pkg-config, from a prefix that has nothing else.
  if(CMAKE_MATCH_1 STREQUAL "Lib64")
    set(layouts "lib64|include")
  else()
    set(layouts "lib/x86_64-linux-gnu|include" "lib|include/packaged/here")
  endif()
  foreach(layout IN LISTS layouts)
    string(REPLACE "|" ";" layout "${layout}")
    list(GET layout 0 libdir)
    list(GET layout 1 includedir)
    string(MAKE_C_IDENTIFIER "${libdir}-${includedir}" name)
    set(at "${here}/${name}")
    configure("${SOURCE_DIR}" "${at}/library" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
      -DCOMPLEX_DEMO_BUILD_PROGRAM=OFF "-DCMAKE_INSTALL_LIBDIR=${libdir}"
      "-DCMAKE_INSTALL_INCLUDEDIR=${includedir}")
    build("${at}/library")
    install("${at}/library" "${at}/prefix")
    foreach(file IN ITEMS "${libdir}/${release_archive}" "${libdir}/cmake/complex-demo/complex-demo-config.cmake"
        "${libdir}/pkgconfig/complex-demo.pc" "${includedir}/complex-demo/Complex.h")
      if(NOT EXISTS "${at}/prefix/${file}")
        message(FATAL_ERROR "the install with libdir ${libdir} and includedir ${includedir} lacks ${file}")
      endif()
    endforeach()
    file(GLOB top RELATIVE "${at}/prefix" "${at}/prefix/*")
    string(REGEX MATCH "^[^/]+" libtop "${libdir}")
    string(REGEX MATCH "^[^/]+" includetop "${includedir}")
    list(REMOVE_ITEM top "${libtop}" "${includetop}")
    if(top)
      message(FATAL_ERROR "the install with libdir ${libdir} and includedir ${includedir} wrote into ${top} too")
    endif()
    # CMake looks in lib64 on systems that have it, which Debian is not: the
    # package's folder is named instead, and its paths must lead from there.
    configure("${consumer}" "${at}/consumer" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=Release
      "-Dcomplex-demo_DIR=${at}/prefix/${libdir}/cmake/complex-demo")
    build("${at}/consumer")
    expect_consumer_prints("${at}/consumer")
    expect_keeps_its_own_flags("${at}/consumer")
    find_program(pkg_config NAMES pkg-config pkgconf)
    if(pkg_config AND NOT CXX_FRONTEND STREQUAL "MSVC")
      set(ENV{PKG_CONFIG_PATH} "${at}/prefix/${libdir}/pkgconfig")
      execute_process(COMMAND "${pkg_config}" --cflags --libs complex-demo OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      expect_app_builds_with(${flags})
    else()
      message(STATUS "pkg-config's way left out: no pkg-config, or a compiler of MSVC's kind")
    endif()
  endforeach()

elseif(WAY STREQUAL "PackagersLinesInstallTheRelease")
  # docs/reuse.md's lines for packagers, as written, with the build's
  # compiler, flags and generator and with Ninja Multi-Config: the install holds
  # the Release archive. Then the Development component alone, into a
  # prefix of its own, serves find_package.
  file(READ "${SOURCE_DIR}/docs/reuse.md" guide)
  if(NOT guide MATCHES "\n## For packagers\n[^`]*```sh\n([^`]+)```")
    message(FATAL_ERROR "docs/reuse.md has no sh block under \"## For packagers\"")
  endif()
  string(REGEX REPLACE "\n$" "" lines "${CMAKE_MATCH_1}")
  string(REPLACE "\n" " && " lines "${lines}")
  string(REPLACE " && " ";" commands "${lines}")
  list(FIND forwarded "-G" at)
  math(EXPR at "${at} + 1")
  list(GET forwarded ${at} generator)
  set(generators "${generator}")
  if(generator MATCHES "^Ninja")
    list(APPEND generators "Ninja Multi-Config")
  endif()
  foreach(generator IN LISTS generators)
    string(MAKE_C_IDENTIFIER "${generator}" name)
    set(at "${here}/${name}")
    file(REMOVE_RECURSE "${at}")
    foreach(command IN LISTS commands)
      separate_arguments(words UNIX_COMMAND "${command}")
      list(TRANSFORM words REPLACE "^[.]$" "${SOURCE_DIR}")
      list(TRANSFORM words REPLACE "^build$" "${at}/build")
      list(TRANSFORM words REPLACE "^DIR$" "${at}/prefix")
      list(TRANSFORM words REPLACE "^cmake$" "${CMAKE_COMMAND}")
      step("${command} (${generator})" ${CMAKE_COMMAND} -E env "CMAKE_GENERATOR=${generator}" "CXX=${CXX}"
        "CXXFLAGS=${CXX_FLAGS}" "LDFLAGS=${LINK_FLAGS}" ${words})
    endforeach()
    find_libdir("${at}/prefix" libdir)
    if(NOT EXISTS "${libdir}/${release_archive}" OR EXISTS "${libdir}/${debug_archive}")
      file(GLOB_RECURSE installed RELATIVE "${at}/prefix" "${at}/prefix/*")
      message(FATAL_ERROR "the packagers' lines with ${generator} installed ${installed}, not the Release archive alone")
    endif()
    step("installing the Development component (${generator})" ${CMAKE_COMMAND} --install "${at}/build"
      --config Release --component Development --prefix "${at}/development")
    configure("${consumer}" "${at}/consumer" -DCOMPLEX_DEMO_FROM=find_package -DCMAKE_BUILD_TYPE=Release
      "-DCMAKE_PREFIX_PATH=${at}/development")
    build("${at}/consumer")
    expect_consumer_prints("${at}/consumer")
  endforeach()
  message(STATUS "the packagers' lines install the Release archive with ${generators}")

elseif(WAY STREQUAL "FetchOptionTakesTheInstalledGoogleTest")
  # COMPLEX_DEMO_FETCH_GOOGLETEST downloads only where none is installed: with
  # one installed and no network allowed, configure uses it and fetches none.
  if(NOT INSTALLED_GTEST)
    skip("this build uses no installed GoogleTest")
    return()
  endif()
  configure("${SOURCE_DIR}" "${here}/build" -DCOMPLEX_DEMO_FETCH_GOOGLETEST=ON
    -DFETCHCONTENT_FULLY_DISCONNECTED=ON -DCOMPLEX_DEMO_BUILD_BENCHMARKS=OFF)
  # FetchContent records each dependency it was asked for in the cache,
  # whether or not it could download it.
  file(STRINGS "${here}/build/CMakeCache.txt" fetched REGEX "^(FETCHCONTENT_SOURCE_DIR_GOOGLETEST|googletest[^:]*_SOURCE_DIR):")
  if(fetched)
    message(FATAL_ERROR "GoogleTest was fetched, although one is installed: ${fetched}")
  endif()
  message(STATUS "the installed GoogleTest is used, and none fetched")

elseif(WAY STREQUAL "ConfigureStopsAtAnotherToolchain")
  # What a preset says when its compiler is not the one it names: on
  # Windows, with the prompt to start from. Any toolchain matches "*".
  foreach(case IN ITEMS "refused:NoSuchCompiler *" "hint:NoSuchCompiler * Windows 64-bit" "accepted:*")
    string(REGEX MATCH "^([a-z]+):(.*)$" _ "${case}")
    set(verdict ${CMAKE_MATCH_1})
    set(expected "${CMAKE_MATCH_2}")
    file(REMOVE_RECURSE "${here}/build")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${here}/build" ${forwarded}
      "-DCOMPLEX_DEMO_EXPECTED_TOOLCHAIN=${expected}" -DBUILD_TESTING=OFF
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    if(verdict STREQUAL "accepted" AND NOT status EQUAL 0)
      message(FATAL_ERROR "the toolchain '${expected}' was refused:\n${output}")
    elseif(NOT verdict STREQUAL "accepted" AND (status EQUAL 0 OR NOT flat MATCHES "This build is for"))
      message(FATAL_ERROR "the toolchain '${expected}' was not refused with the reason:\n${output}")
    elseif(verdict STREQUAL "hint" AND NOT flat MATCHES "Launch-VsDevShell.ps1 -Arch amd64")
      message(FATAL_ERROR "a Windows toolchain's refusal does not name the prompt:\n${output}")
    endif()
    message(STATUS "'${expected}': ${verdict}")
  endforeach()

elseif(WAY STREQUAL "FetchContentOverridesFindPackageForTheRightVersions")
  math(EXPR next "${major} + 1")
  math(EXPR previous "${major} - 1")
  set(project "${here}/project")
  foreach(request IN ITEMS "accepted:${major}.${minor}" "refused:${next}.0" "refused:${previous}.0")
    string(REGEX MATCH "^([a-z]+):(.*)$" _ "${request}")
    set(verdict ${CMAKE_MATCH_1})
    set(request "${CMAKE_MATCH_2}")
    file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
      "project(override LANGUAGES CXX)\ninclude(FetchContent)\n"
      "FetchContent_Declare(complex-demo SOURCE_DIR [[${SOURCE_DIR}]] OVERRIDE_FIND_PACKAGE)\n"
      "FetchContent_MakeAvailable(complex-demo)\nfind_package(complex-demo ${request} REQUIRED)\n")
    file(REMOVE_RECURSE "${project}/build")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${forwarded}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0 AND NOT verdict STREQUAL "accepted")
      message(FATAL_ERROR "find_package(complex-demo ${request}) accepted the fetched ${VERSION}")
    elseif(NOT status EQUAL 0 AND NOT verdict STREQUAL "refused")
      message(FATAL_ERROR "find_package(complex-demo ${request}) refused the fetched ${VERSION}:\n${output}")
    endif()
    message(STATUS "find_package(complex-demo ${request}) after FetchContent: ${verdict}")
  endforeach()

elseif(WAY STREQUAL "MultiConfigPkgConfigNamesTheLastInstalled")
  # Ninja Multi-Config where this build uses Ninja; a multi-config
  # generator as it is.
  set(arguments ${forwarded})
  list(FIND arguments "-G" at)
  math(EXPR at "${at} + 1")
  list(GET arguments ${at} generator)
  if(generator STREQUAL "Ninja")
    list(REMOVE_AT arguments ${at})
    list(INSERT arguments ${at} "Ninja Multi-Config")
  elseif(NOT generator MATCHES "Multi-Config|Visual Studio|Xcode")
    skip("${generator} is a single-configuration generator, and Ninja is not this build's")
    return()
  endif()
  step("configuring with a multi-config generator" ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${here}/build"
    ${arguments} -DBUILD_TESTING=OFF)
  foreach(order IN ITEMS "Debug;Release|${release_archive}" "Release;Debug|${debug_archive}")
    string(REPLACE "|" ";" order "${order}")
    list(GET order -1 last)
    list(REMOVE_AT order -1)
    foreach(config IN LISTS order)
      step("building ${config}" ${CMAKE_COMMAND} --build "${here}/build" --config ${config})
      step("installing ${config}" ${CMAKE_COMMAND} --install "${here}/build" --config ${config}
        --prefix "${here}/installed")
    endforeach()
    find_libdir("${here}/installed" libdir)
    file(STRINGS "${libdir}/pkgconfig/complex-demo.pc" libs REGEX "^Libs:")
    set(expected "-lcomplex-demo")
    if(last STREQUAL debug_archive)
      set(expected "-lcomplex-demod")
    endif()
    if(NOT libs MATCHES "(^| )${expected}( |$)")
      message(FATAL_ERROR "after installing ${order}, the .pc says '${libs}', not ${expected}")
    endif()
    message(STATUS "after installing ${order}: ${libs}")
  endforeach()

elseif(WAY STREQUAL "SubprojectTestsLeaveTheParentsCacheAlone")
  # What the tests add to the parent's cache is ours, or what
  # find_package(GTest) and find_package(Threads) record.
  foreach(tests IN ITEMS OFF ON)
    configure("${consumer}" "${here}/tests-${tests}" -DCOMPLEX_DEMO_FROM=add_subdirectory
      "-DCOMPLEX_DEMO_SOURCE_DIR=${SOURCE_DIR}" -DCOMPLEX_DEMO_BUILD_TESTS=${tests})
    file(STRINGS "${here}/tests-${tests}/CMakeCache.txt" entries_${tests} REGEX "^[A-Za-z_][^:]*:")
    list(TRANSFORM entries_${tests} REPLACE ":.*$" "")
  endforeach()
  # Asked for, our tests are there, for ctest in our build folder (the
  # parent's own ctest sees them where it enables testing itself).
  set(testfile "${here}/tests-ON/complex-demo/tests/CTestTestfile.cmake")
  if(EXISTS "${testfile}")
    file(READ "${testfile}" listed)
  endif()
  if(NOT listed MATCHES "ComplexDemo[.]PrintsTheThreeLines")
    message(FATAL_ERROR "with COMPLEX_DEMO_BUILD_TESTS on, the subproject adds none of our tests")
  endif()
  list(REMOVE_ITEM entries_ON ${entries_OFF})
  list(FILTER entries_ON EXCLUDE REGEX
    "^(COMPLEX_DEMO_|GTest_DIR$|GTEST_|FIND_PACKAGE_MESSAGE_DETAILS_(GTest|Threads)$|CMAKE_HAVE_LIBC_PTHREAD$|CMAKE_HAVE_PTHREADS?_CREATE$|THREADS_)")
  if(entries_ON)
    message(FATAL_ERROR "our tests added these to the parent's cache: ${entries_ON}")
  endif()
  message(STATUS "our tests, on in a subproject, added only our own names and find_package's records")

elseif(WAY STREQUAL "AddSubdirectoryUnderAParentsFastMath")
  # A parent that builds everything with fast-math: the header refuses such
  # code, and the subproject builds none of its own that includes it.
  set(fast -ffast-math)
  if(CXX_FRONTEND STREQUAL "MSVC")
    set(fast /fp:fast)
  endif()
  set(project "${here}/project")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(fast LANGUAGES CXX)\nadd_compile_options(${fast})\n"
    "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
  configure("${project}" "${here}/build")
  build("${here}/build")
  message(STATUS "a parent's ${fast} builds the subproject")

elseif(WAY STREQUAL "AddSubdirectoryUnderAParentsStandard")
  # Whatever standard and extensions a parent sets, one CMake cannot name
  # for its compiler too (26 with CMake 3.25), the library builds: at a
  # standard below C++20 its header and source would stop at their #error.
  foreach(standard IN ITEMS 17 20 23 26)
    foreach(extensions IN ITEMS ON OFF)
      set(project "${here}/${standard}-${extensions}")
      file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
        "project(standard LANGUAGES CXX)\nset(CMAKE_CXX_STANDARD ${standard})\n"
        "set(CMAKE_CXX_EXTENSIONS ${extensions})\n"
        "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
      configure("${project}" "${project}/build")
      build("${project}/build")
    endforeach()
  endforeach()
  message(STATUS "the library builds under a parent's C++17, 20, 23 and 26, with extensions on and off")

elseif(WAY STREQUAL "AddSubdirectoryAddsOnlyItsOwnToTheParentsCache")
  # A parent's cache, with the subproject and without: what it gains is
  # ours, or GNUInstallDirs' CMAKE_INSTALL_* entries, which any project
  # that installs has. A parent whose project() names no version keeps
  # none, and CPack names its package by CPack's default version.
  foreach(with IN ITEMS OFF ON)
    set(project "${here}/with-${with}")
    set(lines "cmake_minimum_required(VERSION 3.25)\nproject(myapp LANGUAGES CXX)\n")
    if(with)
      string(APPEND lines "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
    endif()
    file(WRITE "${project}/CMakeLists.txt" "${lines}include(CPack)\n")
    configure("${project}" "${project}/build")
    file(STRINGS "${project}/build/CMakeCache.txt" entries_${with} REGEX "^[A-Za-z_][^:]*:")
    list(TRANSFORM entries_${with} REPLACE ":.*$" "")
  endforeach()
  list(REMOVE_ITEM entries_ON ${entries_OFF})
  list(FILTER entries_ON EXCLUDE REGEX "^(COMPLEX_DEMO_|complex-demo_|complex_demo|CMAKE_INSTALL_|_GNUInstallDirs_)")
  if(entries_ON)
    message(FATAL_ERROR "the subproject added these to the parent's cache: ${entries_ON}")
  endif()
  file(STRINGS "${here}/with-ON/build/CPackConfig.cmake" package REGEX "CPACK_PACKAGE_FILE_NAME")
  if(package MATCHES "${VERSION}")
    message(FATAL_ERROR "the parent without a version has ours: ${package}")
  endif()
  message(STATUS "the parent's cache gains only our names and GNUInstallDirs'; ${package}")

elseif(WAY STREQUAL "MesonCMakeSubproject")
  find_program(meson meson)
  if(NOT meson)
    skip("Meson is not installed")
    return()
  endif()
  copy_checkout_or_skip("${here}/project/subprojects/complex-demo")
  file(COPY "${consumer}/app.cpp" "${consumer}/cmake-subproject/meson.build" DESTINATION "${here}/project")
  step("meson setup" ${CMAKE_COMMAND} -E env "CXX=${CXX}" "${meson}" setup "${here}/build" "${here}/project")
  # Only the library, with nothing for Meson to warn of (the tests' targets
  # would each draw "Unable to evaluate the cmake variable").
  file(READ "${here}/build/meson-logs/meson-log.txt" log)
  if(log MATCHES "WARNING: Unable to evaluate|complex_demo_program")
    message(FATAL_ERROR "Meson's CMake module configured more than the library:\n${log}")
  endif()
  step("meson compile" "${meson}" compile -C "${here}/build")
  expect_prints("${here}/build/app${EXE_SUFFIX}")

else()
  message(FATAL_ERROR "unknown WAY '${WAY}'")
endif()
