# SPDX-License-Identifier: MIT
# Installs the library as the package complex-demo, for find_package and for
# pkg-config, and, in a top-level build, the program. A parent that takes the
# project as a subproject and exports its own targets turns on
# COMPLEX_DEMO_INSTALL, so that the library its targets link is exported and
# installed beside them; our program stays out of its prefix. Every path in
# the installed files is relative to the prefix, so a prefix still works
# after it is moved.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/complex-demo)

install(TARGETS complex_demo EXPORT complex-demo-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES src/Complex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/complex-demo)
if(PROJECT_IS_TOP_LEVEL)
  install(TARGETS complex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT complex-demo-targets
  NAMESPACE complex-demo::
  DESTINATION ${package_dir})
configure_package_config_file(cmake/complex-demo-config.cmake.in
  ${PROJECT_BINARY_DIR}/complex-demo-config.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/complex-demo-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/complex-demo-config.cmake
  ${PROJECT_BINARY_DIR}/complex-demo-config-version.cmake
  DESTINATION ${package_dir})

# pkg-config finds the prefix from where the .pc file lies. It knows one
# configuration: the file names the archive of the one installed last.
file(RELATIVE_PATH pc_prefix_from_pc_dir
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" pc_prefix_from_pc_dir "${pc_prefix_from_pc_dir}")
get_target_property(pc_cflags complex_demo INTERFACE_COMPILE_OPTIONS)
if(NOT pc_cflags)
  set(pc_cflags "")
endif()
list(JOIN pc_cflags " " pc_cflags)
set(pc_library "$<TARGET_FILE_BASE_NAME:complex_demo>")
configure_file(cmake/complex-demo.pc.in ${PROJECT_BINARY_DIR}/complex-demo.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/complex-demo.pc
  INPUT ${PROJECT_BINARY_DIR}/complex-demo.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/complex-demo.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
