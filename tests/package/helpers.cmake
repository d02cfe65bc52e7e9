# SPDX-License-Identifier: MIT
# What the ways of tests/package/ share: this build's settings, which
# tests/package/CMakeLists.txt writes to the file SETTINGS, and the steps and
# checks the ways are made of. Each way is a folder of its own, whose
# way.cmake includes this file and is run as the test Package.FOLDER, with
# the build's generator and compiler. Ways that need the installed package
# use the prefix that InstallDebugAndRelease leaves in WORK/moved.
cmake_minimum_required(VERSION 3.25)

include("${SETTINGS}")
get_filename_component(WAY "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
get_filename_component(WAY "${WAY}" NAME)
set(consumer "${SOURCE_DIR}/tests/consumer")
set(moved "${WORK}/moved")
set(here "${WORK}/${WAY}")
# Each way starts from an empty folder of its own.
file(REMOVE_RECURSE "${here}")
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

# Skips the way (a macro, so that its return() ends the script) where nm
# reads no symbols of this platform's files, which are not ELF.
macro(skip_unless_nm why)
  if(NOT NM)
    skip("${why} where nm reads ELF files, and this platform's are not")
    return()
  endif()
endmacro()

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
  expect_prints("${both}" "theirs(1, 2) 2.5-2i 3.5-2i 2.5-2i")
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
# along: none, or (with OURS) the header, the archive app links, the
# package files and the licence; never our program.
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
      "${libdir}/cmake/complex-demo/complex-demo-targets.cmake" "${libdir}/pkgconfig/complex-demo.pc"
      "${prefix}/share/doc/complex-demo/LICENSE")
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
  # g++ gives the type's members the type's default visibility, so an
  # unoptimised caller keeps the inline constructor out of line, weak.
  if(CXX_ID STREQUAL "GNU")
    string(REGEX REPLACE "[0-9a-fA-F]+ W complex_demo::Complex::Complex\\(double, double\\)\n" ""
      symbols "${symbols}")
  endif()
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
  # The type's type_info, which is one for the whole process.
  list(FILTER exported EXCLUDE REGEX "^[0-9a-fA-F]+ V typeinfo (name )?for complex_demo::Complex$")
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

# find_package_way(KIND): the ways FindPackageDebug/Release, KIND the rest of the
# way's name (a macro, so that a skip's return() ends the script).
macro(find_package_way way_kind)
  set(type ${way_kind})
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
endmacro()

# meson_way(KIND): the ways MesonThroughPkgConfig/CMake, KIND the rest of the
# way's name (a macro, so that a skip's return() ends the script).
macro(meson_way way_kind)
  set(method cmake)
  if("${way_kind}" STREQUAL "PkgConfig")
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
endmacro()

# install_into_way(KIND): the ways InstallIntoLib64/OtherLayouts, KIND the rest of the
# way's name (a macro, so that a skip's return() ends the script).
macro(install_into_way way_kind)
  # Lib64: as Fedora and openSUSE install, the archive, its CMake package
  # and its .pc file under lib64. OtherLayouts: Debian's libdir two levels
  # deep, an include directory of the packager's own, and an absolute
  # libdir or includedir (PREFIX, the prefix, which GNUInstallDirs takes
  # as they are). Each is found by find_package and by pkg-config, from a
  # prefix that has nothing else.
  if("${way_kind}" STREQUAL "Lib64")
    set(layouts "lib64|include")
  else()
    set(layouts "lib/x86_64-linux-gnu|include" "lib|include/packaged/here" "PREFIX/lib-abs|include"
      "lib|PREFIX/inc-abs")
  endif()
  foreach(layout IN LISTS layouts)
    string(REPLACE "|" ";" layout "${layout}")
    list(GET layout 0 libdir)
    list(GET layout 1 includedir)
    string(MAKE_C_IDENTIFIER "${libdir}-${includedir}" name)
    set(at "${here}/${name}")
    string(REPLACE "PREFIX" "${at}/prefix" libdir "${libdir}")
    string(REPLACE "PREFIX" "${at}/prefix" includedir "${includedir}")
    # The prefix is the one installed into, as it must be where a folder is
    # absolute: CMake's exported package then names its paths in full.
    configure("${SOURCE_DIR}" "${at}/library" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
      -DCOMPLEX_DEMO_BUILD_PROGRAM=OFF "-DCMAKE_INSTALL_LIBDIR=${libdir}"
      "-DCMAKE_INSTALL_INCLUDEDIR=${includedir}" "-DCMAKE_INSTALL_PREFIX=${at}/prefix")
    build("${at}/library")
    install("${at}/library" "${at}/prefix")
    # The folders as paths under the prefix, however they were given.
    foreach(folder IN ITEMS libdir includedir)
      if(IS_ABSOLUTE "${${folder}}")
        file(RELATIVE_PATH ${folder} "${at}/prefix" "${${folder}}")
      endif()
    endforeach()
    foreach(file IN ITEMS "${libdir}/${release_archive}" "${libdir}/cmake/complex-demo/complex-demo-config.cmake"
        "${libdir}/pkgconfig/complex-demo.pc" "${includedir}/complex-demo/Complex.h")
      if(NOT EXISTS "${at}/prefix/${file}")
        message(FATAL_ERROR "the install with libdir ${libdir} and includedir ${includedir} lacks ${file}")
      endif()
    endforeach()
    file(GLOB top RELATIVE "${at}/prefix" "${at}/prefix/*")
    string(REGEX MATCH "^[^/]+" libtop "${libdir}")
    string(REGEX MATCH "^[^/]+" includetop "${includedir}")
    list(REMOVE_ITEM top "${libtop}" "${includetop}" share)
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
endmacro()


# import_way(ARGS...): tests/consumer/import, the program whose only use of
# the library is import complex_demo;, configured with ARGS at CMake's
# default C++ standard and extensions, with extensions off, and at C++23,
# each build printing the program's three lines.
function(import_way)
  foreach(language IN ITEMS default extensions-OFF standard-23)
    set(choice "")
    if(language STREQUAL "extensions-OFF")
      set(choice -DCMAKE_CXX_EXTENSIONS=OFF)
    elseif(language STREQUAL "standard-23")
      set(choice -DCMAKE_CXX_STANDARD=23)
    endif()
    set(build "${here}/${language}")
    configure("${consumer}/import" "${build}" ${choice} ${ARGN})
    build("${build}")
    built_config("${build}" config)
    include("${build}/built-${config}.cmake")
    expect_prints("${importer}" "4+4i\n2-2i\n1+1i")
  endforeach()
  # An importer's flags meet the header's refusals, as an includer's do:
  # the directory's, and the importing target's own, and the header's
  # message is the build's first error.
  foreach(flags IN ITEMS "CMAKE_CXX_FLAGS=${CXX_FLAGS} -ffinite-math-only" "IMPORTER_OPTIONS=-ffinite-math-only"
      "IMPORTER_OPTIONS=-ffast-math")
    string(MAKE_C_IDENTIFIER "${flags}" name)
    set(build "${here}/${name}")
    configure("${consumer}/import" "${build}" "-D${flags}" ${ARGN})
    built_config("${build}" config)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --config "${config}"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX MATCH "[^\n]*error[^\n]*" first_error "${output}")
    if(status EQUAL 0 OR NOT first_error MATCHES "Complex needs IEEE NaN and infinities")
      message(FATAL_ERROR "an importer built with ${flags} was not refused by the header first:\n${output}")
    endif()
    message(STATUS "an importer built with ${flags} is refused by the header")
  endforeach()
endfunction()

# parent_fast_math_way(ARGS...): a parent that builds everything with
# fast-math takes the project, configured with ARGS, through
# add_subdirectory: the header refuses such code, and the subproject builds
# none of its own that includes it with the parent's flags.
function(parent_fast_math_way)
  set(fast -ffast-math)
  if(CXX_FRONTEND STREQUAL "MSVC")
    set(fast /fp:fast)
  endif()
  set(project "${here}/project")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\n"
    "project(fast LANGUAGES CXX)\nadd_compile_options(${fast})\n"
    "add_subdirectory([[${SOURCE_DIR}]] complex-demo)\n")
  configure("${project}" "${here}/build" ${ARGN})
  build("${here}/build")
  message(STATUS "a parent's ${fast} builds the subproject ${ARGN}")
endfunction()
