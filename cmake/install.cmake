# SPDX-License-Identifier: MIT
# Installs the library as the package complex-demo, for find_package and for
# pkg-config, and, in a top-level build, the program. A parent that takes the
# project as a subproject and exports its own targets turns on
# COMPLEX_DEMO_INSTALL, so that the library its targets link is exported and
# installed beside them; our program stays out of its prefix. Every path in
# the installed files is relative to the prefix, so a prefix still works
# after it is moved.
include(CMakePackageConfigHelpers)

# add_subdirectory(... EXCLUDE_FROM_ALL), and FetchContent's option of that
# name, drop a subproject's install rules without a word, and the parent's
# exported targets then name a library its prefix lacks.
get_directory_property(complex_demo_excluded DIRECTORY ${PROJECT_SOURCE_DIR} EXCLUDE_FROM_ALL)
if(complex_demo_excluded)
  message(FATAL_ERROR "complex-demo: COMPLEX_DEMO_INSTALL is ON, but the project was added with "
    "EXCLUDE_FROM_ALL, which drops its install rules, so the library your exported targets link "
    "would be missing from your prefix. Add it without EXCLUDE_FROM_ALL (add_subdirectory, or "
    "FetchContent_Declare without EXCLUDE_FROM_ALL), or set COMPLEX_DEMO_INSTALL to OFF if you "
    "install nothing that links complex-demo::complex.")
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/complex-demo)

# Two components: Development (the header, the archive and the package
# files) and Runtime (the program), so that a library-only build installs
# with cmake --install BUILD --component Development.
install(TARGETS complex_demo EXPORT complex-demo-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(DIRECTORY ${complex_demo_include_dir}/complex-demo DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT Development)
# The MIT terms travel with every copy: a packager's documentation folder
# at top level, and in a parent's prefix a folder named for this project,
# beside the parent's own licence.
set(licence_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/complex-demo)
if(PROJECT_IS_TOP_LEVEL)
  set(licence_dir ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES LICENSE DESTINATION ${licence_dir} COMPONENT Development)
if(PROJECT_IS_TOP_LEVEL AND TARGET complex_demo_program)
  install(TARGETS complex_demo_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  if(NOT WIN32)
    install(FILES docs/complex-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
  endif()
endif()

install(EXPORT complex-demo-targets
  NAMESPACE complex-demo::
  DESTINATION ${package_dir}
  COMPONENT Development)
# The module, where it was built, in an export file of its own, which the
# package's config reads on CMake 3.28 and newer alone: an importer builds
# the interface unit again with its own flags, so it is installed beside
# the header.
if(TARGET complex_demo_module)
  install(TARGETS complex_demo_module EXPORT complex-demo-module-targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    FILE_SET CXX_MODULES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/complex-demo COMPONENT Development)
  install(FILES src/import_checks.cpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/complex-demo
    COMPONENT Development)
  install(EXPORT complex-demo-module-targets
    NAMESPACE complex-demo::
    DESTINATION ${package_dir}
    CXX_MODULES_DIRECTORY module
    COMPONENT Development)
endif()
# Why a package without the module lacks it, for the config's message to a
# target that links it anyway.
get_property(complex_demo_module_why GLOBAL PROPERTY complex_demo_module_missing)
configure_package_config_file(cmake/complex-demo-config.cmake.in
  ${PROJECT_BINARY_DIR}/complex-demo-config.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/complex-demo-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/complex-demo-config.cmake
  ${PROJECT_BINARY_DIR}/complex-demo-config-version.cmake
  cmake/complex-demo-module-missing.cmake
  DESTINATION ${package_dir}
  COMPONENT Development)

# pkg-config finds the prefix from where the .pc file lies. It knows one
# configuration: the file names the archive of the one installed last. An
# absolute libdir or includedir (GNUInstallDirs takes them, and some
# distributions pass them) is named as it is; under an absolute libdir the
# .pc file lies where the prefix cannot be found from, and names it: the
# prefix the install is made into, written in when it is installed.
# pkg-config splits a value at its spaces unless they are escaped, as it
# escapes those of ${pcfiledir} itself.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(pc_prefix "@COMPLEX_DEMO_INSTALLED_PREFIX@")
  string(REPLACE " " "\\ " pc_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH pc_prefix_from_pc_dir /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" pc_prefix_from_pc_dir "${pc_prefix_from_pc_dir}")
  set(pc_prefix "\${pcfiledir}/${pc_prefix_from_pc_dir}")
  set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  string(REPLACE " " "\\ " pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}")
endif()
# What the library's target hands its users' compiles and links, as words.
foreach(pc_usage IN ITEMS cflags:COMPILE_OPTIONS link_options:LINK_OPTIONS)
  string(REPLACE ":" ";" pc_usage "${pc_usage}")
  list(GET pc_usage 0 pc_name)
  list(GET pc_usage 1 pc_property)
  get_target_property(pc_${pc_name} complex_demo INTERFACE_${pc_property})
  if(NOT pc_${pc_name})
    set(pc_${pc_name} "")
  endif()
  list(JOIN pc_${pc_name} " " pc_${pc_name})
endforeach()
set(pc_library "$<TARGET_FILE_BASE_NAME:complex_demo>")
configure_file(cmake/complex-demo.pc.in ${PROJECT_BINARY_DIR}/complex-demo.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/complex-demo.pc
  INPUT ${PROJECT_BINARY_DIR}/complex-demo.pc.in)
# install(FILES) keeps a destination it finds up to date, and the
# configurations' files are written at the same moment: remove the last
# one's first.
set(pc_installed "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/complex-demo.pc")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(pc_installed "${CMAKE_INSTALL_LIBDIR}/pkgconfig/complex-demo.pc")
endif()
install(CODE "file(REMOVE \"\$ENV{DESTDIR}${pc_installed}\")" COMPONENT Development)
install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/complex-demo.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  install(CODE "
    file(READ \"\$ENV{DESTDIR}${pc_installed}\" pc)
    string(REPLACE \" \" \"\\\\ \" prefix \"\${CMAKE_INSTALL_PREFIX}\")
    string(REPLACE \"@COMPLEX_DEMO_INSTALLED_PREFIX@\" \"\${prefix}\" pc \"\${pc}\")
    file(WRITE \"\$ENV{DESTDIR}${pc_installed}\" \"\${pc}\")" COMPONENT Development)
endif()
