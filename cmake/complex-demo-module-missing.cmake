# SPDX-License-Identifier: MIT
# Where complex-demo::module does not exist (not built, or an installed
# package without it), a target that links it would meet CMake's "the target
# was not found", which says nothing of why. complex_demo_module_missing(WHY)
# looks, once the top-level directory has been read, for a target that links
# it, and stops the configure naming that target and WHY. Included by
# cmake/module.cmake and by the installed package's config.
function(complex_demo_module_missing why)
  get_property(asked GLOBAL PROPERTY complex_demo_module_missing DEFINED)
  set_property(GLOBAL PROPERTY complex_demo_module_missing "${why}")
  if(NOT asked)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL complex_demo_module_missing_check)
  endif()
endfunction()

function(complex_demo_module_missing_check)
  if(TARGET complex-demo::module)
    return()
  endif()
  get_property(why GLOBAL PROPERTY complex_demo_module_missing)
  set(directories "${CMAKE_SOURCE_DIR}")
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(linked ${target} ${property})
        # The name alone, or inside a generator expression.
        if(linked MATCHES "(^|[;<:>,])complex-demo::module([;>,]|$)")
          message(FATAL_ERROR "complex-demo: target ${target} links complex-demo::module, which this "
            "build does not have: ${why}. Link complex-demo::complex and include "
            "<complex-demo/Complex.h> in its place, or build where the module can be built.")
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()
