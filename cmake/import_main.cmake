# SPDX-License-Identifier: MIT
# Writes OUT, the program's source IN with the module imported where IN
# includes the header.
#   cmake -DIN=src/main.cpp -DOUT=main_import.cpp -P import_main.cmake
file(READ "${IN}" source)
string(REPLACE "#include \"Complex.h\"" "import complex_demo;" imported "${source}")
if(imported STREQUAL source)
  message(FATAL_ERROR "${IN} no longer includes \"Complex.h\" on a line of its own")
endif()
file(WRITE "${OUT}" "${imported}")
