# SPDX-License-Identifier: MIT
# The type as a C++20 module, complex-demo::module (target
# complex_demo_module), exporting module complex_demo: it can be built
# where CMake, the generator and the compiler can build one
# (cmake/module_needs.cmake), and nowhere else, where nothing changes. It is
# built by default with clang, the compiler it is tried with; with g++ and
# MSVC when asked for. Included from src/CMakeLists.txt.
include(${PROJECT_SOURCE_DIR}/cmake/module_needs.cmake)
set(complex_demo_ninja "")
if(CMAKE_GENERATOR MATCHES "^Ninja")
  execute_process(COMMAND "${CMAKE_MAKE_PROGRAM}" --version OUTPUT_VARIABLE complex_demo_ninja
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
complex_demo_module_needs(complex_demo_module_lacks CMAKE ${CMAKE_VERSION} GENERATOR "${CMAKE_GENERATOR}"
  NINJA "${complex_demo_ninja}" ID "${CMAKE_CXX_COMPILER_ID}" FRONTEND "${CMAKE_CXX_COMPILER_FRONTEND_VARIANT}"
  VERSION "${CMAKE_CXX_COMPILER_VERSION}" SCAN_DEPS "${CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS}")
set(complex_demo_module_default OFF)
if(NOT complex_demo_module_lacks AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(complex_demo_module_default ON)
endif()
option(COMPLEX_DEMO_BUILD_MODULE "Build the C++20 module complex_demo (complex-demo::module)"
  ${complex_demo_module_default})
if(COMPLEX_DEMO_BUILD_MODULE AND complex_demo_module_lacks)
  list(JOIN complex_demo_module_lacks "; " complex_demo_module_lacks)
  message(FATAL_ERROR "complex-demo: COMPLEX_DEMO_BUILD_MODULE is ON, but the module needs "
    "${complex_demo_module_lacks}. Set COMPLEX_DEMO_BUILD_MODULE to OFF to build without it.")
endif()
if(NOT COMPLEX_DEMO_BUILD_MODULE)
  set(complex_demo_module_why "COMPLEX_DEMO_BUILD_MODULE is OFF")
  if(complex_demo_module_lacks)
    list(JOIN complex_demo_module_lacks "; " complex_demo_module_why)
    set(complex_demo_module_why "the module needs ${complex_demo_module_why}")
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/complex-demo-module-missing.cmake)
  complex_demo_module_missing("${complex_demo_module_why}")
  return()
endif()


# The module's export list, one using-declaration for each operator that
# src/Complex.h defines at namespace scope (an unindented line that names
# it, after its return type or at its start, as a layout that breaks after
# the return type puts it), so that a new operator is exported with no edit here.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Complex.h)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/Complex.h complex_demo_declarations
  REGEX "^([^ /#].* )?operator[^ (]+\\(")
set(complex_demo_operators "")
foreach(declaration IN LISTS complex_demo_declarations)
  string(REGEX REPLACE "^(.* )?operator([^ (]+)\\(.*" "\\2" operator "${declaration}")
  list(APPEND complex_demo_operators "${operator}")
endforeach()
list(REMOVE_DUPLICATES complex_demo_operators)
set(complex_demo_exported_operators "")
foreach(operator IN LISTS complex_demo_operators)
  string(APPEND complex_demo_exported_operators "using complex_demo::operator${operator};\n")
endforeach()
set(complex_demo_module_dir ${CMAKE_CURRENT_BINARY_DIR}/module)
configure_file(complex_demo.cppm.in ${complex_demo_module_dir}/complex_demo.cppm @ONLY)

# A static library of its own: the module's object holds its initializer,
# and display comes from the archive of complex-demo::complex, which it
# links, so that a program has one display whichever way it takes the type.
# Its compile here takes the library's flags too (a parent's fast-math flags
# must not reach the arithmetic the module compiles); installed, an
# importer builds the interface unit with its own flags, and the header's
# refusals then see them.
add_library(complex_demo_module STATIC)
add_library(complex-demo::module ALIAS complex_demo_module)
target_sources(complex_demo_module PUBLIC FILE_SET CXX_MODULES BASE_DIRS ${complex_demo_module_dir}
  FILES ${complex_demo_module_dir}/complex_demo.cppm)
target_link_libraries(complex_demo_module PUBLIC complex_demo)
# Each importer also compiles the header once, with its own flags, for the
# header's refusals: the interface unit is compiled with the module's flags
# here, and installed with the importing directory's, never with what an
# importing target adds (target_compile_options). It is installed beside
# the interface unit.
target_sources(complex_demo_module INTERFACE
  $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/import_checks.cpp>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/complex-demo/import_checks.cpp>)
target_compile_options(complex_demo_module PRIVATE
  $<BUILD_INTERFACE:$<TARGET_PROPERTY:complex_demo,COMPILE_OPTIONS>>)
set_target_properties(complex_demo_module PROPERTIES EXPORT_NAME module OUTPUT_NAME complex-demo-module
  DEBUG_POSTFIX d POSITION_INDEPENDENT_CODE ON)
# An importer must be compiled with the module's standard and extensions
# (clang: "GNU extensions was disabled in PCH file but is currently
# enabled"). In a parent's build the module takes the parent's
# CMAKE_CXX_EXTENSIONS, not this project's OFF, or else the compiler's
# default; installed, it records none, and the package's config gives it
# the extensions of the directory that finds it (complex-demo-config.cmake).
# With no parent's choice the value below is empty, which unsets the
# property: the compiler's default.
set_property(TARGET complex_demo_module PROPERTY CXX_EXTENSIONS ${complex_demo_parent_extensions})
# complex_demo_importer(TARGET): TARGET imports the module, with its extensions.
function(complex_demo_importer target)
  target_link_libraries(${target} PRIVATE complex_demo_module)
  set_property(TARGET ${target} PROPERTY CXX_SCAN_FOR_MODULES ON)
  set_property(TARGET ${target} PROPERTY CXX_EXTENSIONS ${complex_demo_parent_extensions})
endfunction()

# The program again, from main.cpp with import complex_demo; for its
# #include of the header.
if(COMPLEX_DEMO_BUILD_PROGRAM OR COMPLEX_DEMO_BUILD_TESTS)
  set(complex_demo_import_main ${CMAKE_CURRENT_BINARY_DIR}/main_import.cpp)
  add_custom_command(OUTPUT ${complex_demo_import_main}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/main.cpp -DOUT=${complex_demo_import_main}
      -P ${PROJECT_SOURCE_DIR}/cmake/import_main.cmake
    DEPENDS main.cpp ${PROJECT_SOURCE_DIR}/cmake/import_main.cmake VERBATIM)
  add_executable(complex_demo_program_import ${complex_demo_import_main})
  set_target_properties(complex_demo_program_import PROPERTIES OUTPUT_NAME complex-demo-import)
  target_link_libraries(complex_demo_program_import PRIVATE complex_demo_warnings)
  complex_demo_importer(complex_demo_program_import)
endif()
