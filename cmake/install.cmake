# Installs the library as the package complex-demo, for find_package and for
# pkg-config, and the program. Every path in the installed files is relative
# to the prefix, so a prefix still works after it is moved.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/complex-demo)

install(TARGETS complex EXPORT complex-demo-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES src/Complex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/complex-demo)
install(TARGETS complex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

# pkg-config finds the prefix from where the .pc file lies.
file(RELATIVE_PATH pc_prefix_from_pc_dir
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" pc_prefix_from_pc_dir "${pc_prefix_from_pc_dir}")
get_target_property(pc_cflags complex INTERFACE_COMPILE_OPTIONS)
if(NOT pc_cflags)
  set(pc_cflags "")
endif()
list(JOIN pc_cflags " " pc_cflags)
configure_file(cmake/complex-demo.pc.in ${PROJECT_BINARY_DIR}/complex-demo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/complex-demo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
