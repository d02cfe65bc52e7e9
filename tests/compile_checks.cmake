# SPDX-License-Identifier: MIT
# Compiles small programs against the header with the project's compiler and
# checks which must build and which must be refused, and why.
#   cmake -DCXX=compiler "-DFLAGS=the build's flags" -DINCLUDE_DIR=src
#         -DWORK_DIR=dir -DCHECK=name [-DCLANG=ON] -P compile_checks.cmake
# CHECK is one of:
#   nodiscard  a discarded result of each two-operand operator is an error
#              under -Werror, and the same expression used is not, nor is
#              x++ as a statement
#   x87        double arithmetic on the x87 is refused, with the flags to use
#   fast-math  -ffast-math is refused
#   names      a macro named Complex is refused with a message that says so,
#              and another header's COMPLEX_H guard hides nothing
set(failures "")
separate_arguments(build_flags UNIX_COMMAND "${FLAGS}")

# compile(NAME CODE EXPECT ok|refused [MATCH regex] [FLAGS ...]); CODE writes
# "@" for ";", which a CMake argument cannot carry.
function(compile name code)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXPECT;MATCH" "FLAGS")
  set(source "${WORK_DIR}/${name}.cpp")
  string(REPLACE "@" ";" code "${code}")
  file(WRITE "${source}" "#include \"Complex.h\"\nusing complex_demo::Complex;\n${code}\n")
  execute_process(
    COMMAND ${CXX} ${build_flags} -std=c++20 -fsyntax-only -Wall -Wextra -Werror ${arg_FLAGS}
      "-I${INCLUDE_DIR}" "${source}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(arg_EXPECT STREQUAL "ok" AND NOT status EQUAL 0)
    string(APPEND failures "${name}: should compile, but:\n${output}\n")
  elseif(arg_EXPECT STREQUAL "refused")
    if(status EQUAL 0)
      string(APPEND failures "${name}: should be refused, but it compiled\n")
    elseif(NOT output MATCHES "${arg_MATCH}")
      string(APPEND failures "${name}: refused, but not for '${arg_MATCH}':\n${output}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")

if(CHECK STREQUAL "nodiscard")
  set(operands "[[maybe_unused]] Complex a, [[maybe_unused]] Complex b, [[maybe_unused]] double d")
  set(index 0)
  foreach(expression IN ITEMS "a + b" "a - b" "a + d" "a - d" "d + a" "d - a")
    math(EXPR index "${index} + 1")
    compile(used_${index} "Complex f(${operands}) { return ${expression}@ }" EXPECT ok)
    compile(discarded_${index} "void f(${operands}) { ${expression}@ }"
      EXPECT refused MATCH "nodiscard|unused-result")
  endforeach()
  # x++ on its own is the usual statement; only its old value goes unused.
  compile(postfix_statements "void f(Complex& x) { x++@ x--@ }" EXPECT ok)
elseif(CHECK STREQUAL "x87")
  # g++ takes -mfpmath=387 on 64-bit x86 too; clang++ only for 32-bit.
  if(CLANG)
    set(x87 -m32 -mfpmath=387)
    set(sse -m32 -msse2 -mfpmath=sse)
  else()
    set(x87 -mfpmath=387)
    set(sse -msse2 -mfpmath=sse)
  endif()
  compile(sse "int main() { return 0@ }" EXPECT ok FLAGS ${sse})
  compile(x87 "int main() { return 0@ }" EXPECT refused MATCH "-msse2 -mfpmath=sse" FLAGS ${x87})
elseif(CHECK STREQUAL "fast-math")
  compile(ieee "int main() { return 0@ }" EXPECT ok)
  compile(fast_math "int main() { return 0@ }" EXPECT refused MATCH "-ffast-math" FLAGS -ffast-math)
  compile(finite_math "int main() { return 0@ }" EXPECT refused MATCH "-ffast-math"
    FLAGS -ffinite-math-only)
elseif(CHECK STREQUAL "names")
  set(uses "int main() { return (4.0 - complex_demo::Complex(2.0, 2.0)).real == 2.0 ? 0 : 1@ }")
  # X11's <X11/X.h> has #define Complex 0.
  compile(macro "${uses}" EXPECT refused MATCH "a macro named Complex is defined" FLAGS -DComplex=0)
  compile(guard "${uses}" EXPECT ok FLAGS -DCOMPLEX_H)
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
