# SPDX-License-Identifier: MIT
# Compiles small programs against the header with the project's compiler and
# checks which must build and which must be refused, and why.
#   cmake -DCXX=compiler "-DFLAGS=the build's flags" -DINCLUDE_DIR=src -DSPELLINGS=operator_spellings.h
#         -DHEADERS=operator_headers.h
#         -DWORK_DIR=dir -DCHECK=name [-DCLANG=ON] -P compile_checks.cmake
# CHECK is one of:
#   nodiscard  of the operators that SPELLINGS names, those that Complex has
#              in the headers HEADERS includes
#              warn when their result is discarded exactly where they
#              yield a new value (a + b@ warns, x++@ and x += b@ do not),
#              and none warns when its result is used
#   x87        double arithmetic on the x87 is refused, with the flags to use
#   fast-math  -ffast-math and the flags that give up part of IEEE 754 are
#              refused, each by a message that names it
#   cl         MSVC's branches, preprocessed as cl sees them: the precise
#              region, and the refusals of /arch below SSE2 on x86, /fp:fast
#              and a language before C++20
#   language   a language older than C++20 is refused
#   caller-flags  a caller's file compiled with each floating-point flag
#              that no macro shows gets IEEE results from the operators, bit
#              for bit (tests/caller_flags.cpp, built and run), or, where the
#              compiler says what the flag gave up (g++), is refused
#   names      a macro named Complex is refused with a message that says so,
#              and another header's COMPLEX_H guard and function-like real(x)
#              and imag(x) macros hide or break nothing
# A refusal is a failed compile without -Werror, so that a #warning in place
# of an #error cannot pass. A refused case is compiled with its own flags
# alone: a user's -march or SSE flags may not combine with them (clang takes
# no -mfpmath=387 beside -march=haswell), and its verdict must not hang on them.
set(failures "")
separate_arguments(build_flags UNIX_COMMAND "${FLAGS}")
include("${CMAKE_CURRENT_LIST_DIR}/preprocessed.cmake")

# compile(NAME CODE EXPECT ok|refused [MATCH regex] [WERROR] [FLAGS ...]);
# CODE writes "@" for ";", which a CMake argument cannot carry.
function(compile name code)
  cmake_parse_arguments(PARSE_ARGV 2 arg "WERROR" "EXPECT;MATCH" "FLAGS")
  set(source "${WORK_DIR}/${name}.cpp")
  string(REPLACE "@" ";" code "${code}")
  file(WRITE "${source}" "${prelude}${code}\n")
  set(flags ${arg_FLAGS})
  if(arg_EXPECT STREQUAL "ok" OR arg_WERROR)
    set(flags ${build_flags} ${arg_FLAGS})
  endif()
  if(arg_WERROR)
    list(APPEND flags -Werror)
  endif()
  execute_process(
    COMMAND ${CXX} -std=c++20 ${flags} -fsyntax-only -Wall -Wextra "-I${INCLUDE_DIR}" "${source}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(arg_EXPECT STREQUAL "ok" AND NOT status EQUAL 0)
    string(APPEND failures "${name}: should compile, but:\n${output}\n")
  elseif(arg_EXPECT STREQUAL "refused")
    if(status EQUAL 0)
      string(APPEND failures "${name}: should be refused, but it compiled\n${output}\n")
    elseif(NOT output MATCHES "${arg_MATCH}")
      string(APPEND failures "${name}: refused, but not for '${arg_MATCH}':\n${output}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# takes(VARIABLE FLAGS...): VARIABLE is true where the compiler takes FLAGS.
function(takes variable)
  file(WRITE "${WORK_DIR}/takes.cpp" "int main() { return 0; }\n")
  execute_process(COMMAND ${CXX} ${ARGN} -fsyntax-only "${WORK_DIR}/takes.cpp"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(taken OFF)
  if(status EQUAL 0)
    set(taken ON)
  endif()
  set(${variable} ${taken} PARENT_SCOPE)
endfunction()

# probe(NAME FLAGS...): builds tests/caller_flags.cpp optimised, with the
# build's flags and FLAGS, and runs it; it must exit 0.
function(probe name)
  set(program "${WORK_DIR}/${name}")
  execute_process(
    COMMAND ${CXX} -std=c++20 -O2 ${build_flags} ${ARGN} "-I${INCLUDE_DIR}"
      "${CMAKE_CURRENT_LIST_DIR}/caller_flags.cpp" -o "${program}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    string(APPEND failures "${name}: should compile, but:\n${output}\n")
  else()
    execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      string(APPEND failures "${name} (${ARGN}): results that are not IEEE's:\n${output}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(prelude "#include \"Complex.h\"\nusing complex_demo::Complex;\n")
set(empty "int main() { return 0@ }")

if(CHECK STREQUAL "nodiscard")
  # The spellings the checks know (SPELLINGS), as the preprocessor expands
  # them: for each, its kind, name, expression and the two messages of
  # operator_messages.h beside it, in string literals.
  get_filename_component(tests "${SPELLINGS}" DIRECTORY)
  set(list "#include \"${SPELLINGS}\"\n#include \"${tests}/operator_messages.h\"\n")
  foreach(kind_text IN ITEMS "NEW|op, l, r|NEW(op, l, r)" "UNARY|op|UNARY(op)"
      "COMPARE|op, l, r|NEW(op, l, r)" "REWRITTEN|op, l, r|NEW(op, l, r)"
      "COMPOUND|op, r|COMPOUND(op, r)" "PREFIX|op|PREFIX(op)" "POSTFIX|op|POSTFIX(op)"
      "INSERT|op|INSERT(op)")
    string(REPLACE "|" ";" kind_text "${kind_text}")
    list(GET kind_text 0 kind)
    list(GET kind_text 1 parameters)
    list(GET kind_text 2 text)
    set(text "COMPLEX_DEMO_TEXT_${text}")
    set(name "COMPLEX_DEMO_NAME(op, ${text})")
    string(APPEND list "#define COMPLEX_DEMO_${kind}(${parameters}) COMPLEX_DEMO_SPELLING ${kind} "
      "@ ${name} @ ${text} @ COMPLEX_DEMO_SAYS_NOT_NODISCARD(${name}, ${text}) "
      "@ COMPLEX_DEMO_SAYS_NODISCARD(${name}, ${text}) @\n")
  endforeach()
  string(APPEND list "COMPLEX_DEMO_OPERATOR_SPELLINGS(COMPLEX_DEMO_NEW, COMPLEX_DEMO_UNARY, "
    "COMPLEX_DEMO_COMPARE, COMPLEX_DEMO_REWRITTEN, COMPLEX_DEMO_COMPOUND, COMPLEX_DEMO_PREFIX, "
    "COMPLEX_DEMO_POSTFIX, COMPLEX_DEMO_INSERT)\n")
  preprocessed("${CXX}" "${list}" "${WORK_DIR}/spellings.cpp" spellings)
  string(REGEX MATCHALL "COMPLEX_DEMO_SPELLING [A-Z]+ @[^@]*@[^@]*@[^@]*@[^@]*@" spellings "${spellings}")
  if(NOT spellings)
    message(FATAL_ERROR "${SPELLINGS} lists no operator")
  endif()
  # Two lines each, in one file: the expression as a statement of its own,
  # whose discarded result must warn exactly for an operator that yields a
  # new value, and its result used, which must not warn. has<T>() warns
  # where Complex has the operator at all.
  set(code "#include <ostream>\n#include \"${HEADERS}\"\nusing complex_demo::Complex@\n")
  string(APPEND code "template <class T> [[deprecated(\"has\")]] constexpr void has() {}\n")
  set(signature "[[maybe_unused]] T a, [[maybe_unused]] T b, [[maybe_unused]] double d, [[maybe_unused]] std::ostream& out")
  set(instances "")
  set(names "")
  set(expressions "")
  set(yields_new "")
  set(yields_operand "")
  set(says_new "")
  set(says_operand "")
  set(n 0)
  foreach(spelling IN LISTS spellings)
    string(REGEX REPLACE "^COMPLEX_DEMO_SPELLING ([A-Z]+) .*$" "\\1" kind "${spelling}")
    string(REGEX REPLACE "@$" "" fields "${spelling}")
    string(REPLACE "@" ";" fields "${fields}")
    list(GET fields 1 name)
    list(GET fields 2 expression)
    list(GET fields 3 not_nodiscard)
    list(GET fields 4 nodiscard)
    joined_literals("${name}" name)
    joined_literals("${expression}" expression)
    joined_literals("${not_nodiscard}" not_nodiscard)
    joined_literals("${nodiscard}" nodiscard)
    list(APPEND names "${name}")
    list(APPEND expressions "${expression}")
    list(APPEND says_new "${not_nodiscard}")
    list(APPEND says_operand "${nodiscard}")
    # A rewritten a != b is !(a == b), whose discarded result g++ does not
    # warn of: it may warn or not.
    if(kind MATCHES "^(NEW|UNARY|COMPARE)$")
      list(APPEND yields_new ${n})
    elseif(kind MATCHES "^(COMPOUND|PREFIX|POSTFIX|INSERT)$")
      list(APPEND yields_operand ${n})
    endif()
    string(APPEND code "template <class T> void discard${n}(${signature}) { if constexpr (requires { ${expression}@ }) { has<T>()@ ${expression}@ } }\n")
    string(APPEND code "template <class T> void use${n}(${signature}) { if constexpr (requires { ${expression}@ }) { [[maybe_unused]] auto&& used = ${expression}@ } }\n")
    string(APPEND instances "template void discard${n}<Complex>(Complex, Complex, double, std::ostream&)@\n")
    string(APPEND instances "template void use${n}<Complex>(Complex, Complex, double, std::ostream&)@\n")
    math(EXPR n "${n} + 1")
  endforeach()
  string(REPLACE "@" ";" code "${code}${instances}")
  file(WRITE "${WORK_DIR}/discarded.cpp" "${code}")
  execute_process(
    COMMAND ${CXX} -std=c++20 ${build_flags} -fsyntax-only -Wall -Wextra "-I${INCLUDE_DIR}"
      "${WORK_DIR}/discarded.cpp"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${WORK_DIR}/discarded.cpp should compile, but:\n${output}")
  endif()
  # Four lines of header, then discard N on line 5 + 2N and use N after it.
  string(REGEX MATCHALL "discarded[.]cpp:[0-9]+:[0-9]+: warning: [^\n]*" warnings "${output}")
  set(found "")
  set(warned "")
  foreach(warning IN LISTS warnings)
    string(REGEX REPLACE "^discarded[.]cpp:([0-9]+):.*$" "\\1" line "${warning}")
    math(EXPR index "(${line} - 5) / 2")
    math(EXPR used "(${line} - 5) % 2")
    list(GET names ${index} name)
    if(used)
      string(APPEND failures "${name}: its result used warns:\n  ${warning}\n")
    elseif(warning MATCHES "deprecated")
      list(APPEND found ${index})
    elseif(warning MATCHES "nodiscard|unused-result|unused-comparison")
      list(APPEND warned ${index})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "Complex has none of the operators ${SPELLINGS} lists:\n${output}")
  endif()
  foreach(index IN LISTS found)
    list(GET names ${index} name)
    list(GET expressions ${index} expression)
    list(FIND yields_new ${index} new)
    list(FIND yields_operand ${index} operand)
    list(FIND warned ${index} warns)
    if(NOT new EQUAL -1 AND warns EQUAL -1)
      list(GET says_new ${index} says)
      string(APPEND failures "${says}\n")
    elseif(NOT operand EQUAL -1 AND NOT warns EQUAL -1)
      list(GET says_operand ${index} says)
      string(APPEND failures "${says}\n")
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" failures "${failures}")
elseif(CHECK STREQUAL "x87")
  # The refusals alone, as the header includes them around its declarations:
  # -m32 needs the 32-bit C library's headers for any standard header that
  # the header, or a student's operator, may include.
  set(prelude "#include \"ComplexPlatform.h\"\n#include \"ComplexPlatform.h\"\n")
  # g++ takes -mfpmath=387 on 64-bit x86 too; clang++ only for 32-bit.
  set(fix "-msse2 -mfpmath=sse")
  # Either compiler takes -mno-sse2 on x86-64, where MinGW's i686 g++, for
  # 32-bit x86 alone, has no 64-bit mode to try.
  takes(m64 -m64)
  if(m64)
    compile(no_sse2_on_x86_64 "${empty}" EXPECT refused MATCH "every x86-64 has: compile without -mfpmath=387 and -mno-sse2"
      FLAGS -m64 -mno-sse2)
  endif()
  if(CLANG)
    compile(x87 "${empty}" EXPECT refused MATCH "${fix}" FLAGS -m32 -mfpmath=387)
    compile(sse "${empty}" EXPECT ok FLAGS -m32 -msse2 -mfpmath=sse)
  else()
    compile(x87 "${empty}" EXPECT refused MATCH "${fix}" FLAGS -m32 -mfpmath=387)
    compile(sse "${empty}" EXPECT ok FLAGS -msse2 -mfpmath=sse)
    # On x86-64 the fix is to drop the flag, which has a message of its own.
    if(m64)
      compile(x87_on_x86_64 "${empty}" EXPECT refused MATCH "every x86-64 has: compile without -mfpmath=387"
        FLAGS -m64 -mfpmath=387)
    endif()
  endif()
  # Each evaluation method the macro may say, as a target without SSE2 or
  # a compiler's flags would set it: clang 15 sets -1 under fast-math's
  # parts, and clang's -ffp-eval-method=extended 2, each with a message of
  # its own; 0 and 1 (float sums as double) keep doubles as they are.
  set(methods "-1|__FLT_EVAL_METHOD__ -1 leaves unsaid" "0|" "1|"
    "2|__FLT_EVAL_METHOD__ 2 gives up .*-ffp-eval-method=extended" "3|\\(__FLT_EVAL_METHOD__ 0 or 1\\)")
  foreach(method IN LISTS methods)
    string(REGEX MATCH "^([^|]*)[|](.*)$" _ "${method}")
    set(flags -msse2 -mfpmath=sse -U__FLT_EVAL_METHOD__ -D__FLT_EVAL_METHOD__=${CMAKE_MATCH_1})
    string(MAKE_C_IDENTIFIER "evaluation_method_${CMAKE_MATCH_1}" name)
    if(CMAKE_MATCH_2)
      compile(${name} "${empty}" EXPECT refused MATCH "${CMAKE_MATCH_2}" FLAGS ${flags})
    else()
      compile(${name} "${empty}" EXPECT ok FLAGS ${flags})
    endif()
  endforeach()
  # The flag itself, where the compiler has it (clang 14 has not).
  takes(extended -ffp-eval-method=extended)
  if(extended)
    compile(extended "${empty}" EXPECT refused MATCH "compile without clang's -ffp-eval-method=extended"
      FLAGS -msse2 -mfpmath=sse -ffp-eval-method=extended)
  endif()
  # Without SSE2, clang++ adds on the x87 though __FLT_EVAL_METHOD__ says 0.
  compile(pentium3 "${empty}" EXPECT refused MATCH "${fix}" FLAGS -m32 -march=pentium3)
  compile(sse_only "${empty}" EXPECT refused MATCH "${fix}" FLAGS -m32 -msse -mno-sse2)
elseif(CHECK STREQUAL "fast-math")
  compile(ieee "${empty}" EXPECT ok)
  # Each flag by the message meant for it, which names the flag: the
  # message that lists every flag of a kind must not stand in for it.
  set(nan "Complex needs IEEE NaN and infinities: compile without")
  file(WRITE "${WORK_DIR}/m.cpp" "")
  compile(fast_math "${empty}" EXPECT refused MATCH "${nan} -ffast-math" FLAGS -ffast-math)
  compile(finite_math "${empty}" EXPECT refused MATCH "${nan} .*-ffinite-math-only"
    FLAGS -ffinite-math-only)
  compile(ofast "${empty}" EXPECT refused MATCH "${nan} .*-Ofast" FLAGS -Ofast)
  if(CLANG)
    compile(fp_model_fast "${empty}" EXPECT refused MATCH "${nan} .*-ffp-model=fast" FLAGS -ffp-model=fast)
  else()
    # g++ alone says what these flags gave up; clang++ says nothing of them.
    # From g++ 12 on it names regrouped sums and dropped signed zeros by
    # macros of their own, whose messages name the flag; before, only
    # __GCC_IEC_559 tells, whose message lists every such flag.
    set(iec "__GCC_IEC_559 0 says the flags give up: ")
    foreach(case IN ITEMS "unsafe_math|-funsafe-math-optimizations|__ASSOCIATIVE_MATH__|each sum rounded as written: compile without"
        "no_signed_zeros|-fno-signed-zeros|__NO_SIGNED_ZEROS__|IEEE signed zeros: compile without")
      string(REPLACE "|" ";" case "${case}")
      list(GET case 0 name)
      list(GET case 1 flag)
      list(GET case 2 macro)
      list(GET case 3 own)
      execute_process(COMMAND ${CXX} -std=c++20 ${flag} -dM -E -x c++ "${WORK_DIR}/m.cpp"
        OUTPUT_VARIABLE macros ERROR_QUIET)
      if(macros MATCHES "#define ${macro} ")
        compile(${name} "${empty}" EXPECT refused MATCH "${own} ${flag}" FLAGS ${flag})
      else()
        compile(${name} "${empty}" EXPECT refused MATCH "${iec}.*${flag}" FLAGS ${flag})
      endif()
    endforeach()
    compile(reciprocal_math "${empty}" EXPECT refused MATCH "${iec}.*-freciprocal-math" FLAGS -freciprocal-math)
  endif()
elseif(CHECK STREQUAL "caller-flags")
  probe(ieee)
  if(CLANG)
    probe(no_signed_zeros -fno-signed-zeros)
    probe(associative_math -fassociative-math -fno-signed-zeros -fno-trapping-math
      -DCOMPLEX_DEMO_CALLER_REASSOCIATES)
    probe(reciprocal_math -freciprocal-math)
    probe(unsafe_math -funsafe-math-optimizations -DCOMPLEX_DEMO_CALLER_REASSOCIATES)
  else()
    compile(no_signed_zeros "${empty}" EXPECT refused MATCH "-fno-signed-zeros" FLAGS -fno-signed-zeros)
    compile(associative_math "${empty}" EXPECT refused MATCH "-fassociative-math"
      FLAGS -fassociative-math -fno-signed-zeros -fno-trapping-math)
    compile(reciprocal_math "${empty}" EXPECT refused MATCH "-freciprocal-math" FLAGS -freciprocal-math)
    compile(unsafe_math "${empty}" EXPECT refused MATCH "-funsafe-math-optimizations"
      FLAGS -funsafe-math-optimizations)
  endif()
elseif(CHECK STREQUAL "cl")
  # MSVC's own branches, which clang-cl never takes (it defines __clang__,
  # and __i386__ on x86): the platform header preprocessed as cl sees it,
  # its predefined macros and no compiler's beside them.
  file(WRITE "${WORK_DIR}/cl.cpp"
    "#include \"ComplexPlatform.h\"\nstruct Declarations {};\n#include \"ComplexPlatform.h\"\n")
  # "@" stands for ";" in the list below.
  set(region "#pragma float_control\\(precise, on, push\\)\nstruct Declarations {}@\n#pragma float_control\\(pop\\)\n")
  # target|macros|what it gives: the declarations in a precise region, or
  # a refusal's words.
  set(targets "x64|-D_M_X64|${region}" "x86 /arch:SSE2|-D_M_IX86 -D_M_IX86_FP=2|${region}"
    "x86 /arch:SSE|-D_M_IX86 -D_M_IX86_FP=1|compile with /arch:SSE2, not /arch:IA32"
    "x86 /arch:IA32|-D_M_IX86|compile with /arch:SSE2, not /arch:IA32"
    "x64 /fp:fast|-D_M_X64 -D_M_FP_FAST|compile with /fp:precise, not /fp:fast"
    "x64 /std:c++17|-D_M_X64 -D_MSVC_LANG=201703L|C\\+\\+20 or later: compile with -std=c\\+\\+20 \\(MSVC: /std:c\\+\\+20\\)")
  foreach(target IN LISTS targets)
    string(REPLACE "|" ";" target "${target}")
    list(GET target 0 name)
    list(GET target 1 macros)
    list(GET target 2 expected)
    string(REPLACE "@" ";" expected "${expected}")
    separate_arguments(macros UNIX_COMMAND "${macros}")
    if(NOT macros MATCHES "_MSVC_LANG")
      list(APPEND macros -D_MSVC_LANG=202002L)
    endif()
    execute_process(COMMAND ${CXX} -E -P -undef -x c++ -D_MSC_VER=1930 ${macros} "-I${INCLUDE_DIR}"
        "${WORK_DIR}/cl.cpp"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "\n\n+" "\n" output "${output}")
    if(expected MATCHES "^#pragma")
      if(NOT status EQUAL 0 OR NOT output MATCHES "^\n?${expected}$")
        string(APPEND failures "cl ${name}: the declarations are not alone in a precise region:\n${output}\n")
      endif()
    elseif(status EQUAL 0 OR NOT output MATCHES "${expected}")
      string(APPEND failures "cl ${name}: not refused with '${expected}':\n${output}\n")
    endif()
  endforeach()
elseif(CHECK STREQUAL "language")
  compile(cxx20 "${empty}" EXPECT ok)
  compile(cxx17 "${empty}" EXPECT refused MATCH "C\\+\\+20 or later" FLAGS -std=c++17)
  compile(cxx11 "${empty}" EXPECT refused MATCH "C\\+\\+20 or later" FLAGS -std=c++11)
elseif(CHECK STREQUAL "names")
  set(uses "int main() { return (4.0 - complex_demo::Complex(2.0, 2.0)).real == 2.0 ? 0 : 1@ }")
  # X11's <X11/X.h> has #define Complex 0.
  compile(macro "${uses}" EXPECT refused MATCH "a macro named Complex is defined" FLAGS -DComplex=0)
  compile(guard "${uses}" EXPECT ok FLAGS -DCOMPLEX_H)
  # C's <complex.h> spellings, as a parent may define them.
  compile(function_macros "${uses}" EXPECT ok FLAGS "-Dreal(x)=__real__ x" "-Dimag(x)=__imag__ x")
  # Nothing the header uses for itself is left behind: the macro that tells
  # its platform header's two inclusions apart, the hidden visibility it
  # pushes (a pop after it has no push to match) and, with clang, the
  # warning it silences around its pragmas.
  compile(no_macro_left
    "#ifdef COMPLEX_DEMO_PLATFORM_OPEN\n#error COMPLEX_DEMO_PLATFORM_OPEN is left defined\n#endif\n${uses}"
    EXPECT ok)
  compile(no_visibility_left "${uses}\n#pragma GCC visibility pop" EXPECT refused
    MATCH "(no matching push|no matching #pragma visibility push)" FLAGS -Werror=pragmas)
  if(CLANG)
    compile(no_warning_left_off "#pragma pack(pop)\n${uses}" EXPECT refused MATCH "ignored-pragmas"
      FLAGS -Werror=ignored-pragmas)
  endif()
elseif(CHECK STREQUAL "layout")
  # The type tests' checks of the layout, from "// checks: layout" to
  # "// end" in complex_test.cpp, each compiled against a Complex that breaks
  # the one fact it states: a check removed lets its Complex by.
  file(READ "${CMAKE_CURRENT_LIST_DIR}/complex_test.cpp" text)
  string(FIND "${text}" "\n// checks: layout\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "tests/complex_test.cpp has no line \"// checks: layout\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n// end\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "tests/complex_test.cpp has no line \"// end\" after \"// checks: layout\"")
  endif()
  string(SUBSTRING "${text}" 0 ${end} checks)
  string(REPLACE ";" "@" checks "${checks}")
  set(prelude "#include <cstddef>\n#include <type_traits>\nnamespace complex_demo {\n")
  set(parts "constexpr Complex(double realPart, double imagPart) noexcept : real{realPart}, imag{imagPart} {}")
  set(uses "}\nusing complex_demo::Complex@\n${checks}\nint main() { return 0@ }")
  compile(third_member "struct Complex { ${parts} double real@ double imag@ double cached@ }@ ${uses}"
    EXPECT refused MATCH "Complex is exactly two doubles")
  compile(imag_first "struct Complex { ${parts} double imag@ double real@ }@ ${uses}"
    EXPECT refused MATCH "Complex holds real, then imag, aligned as a double")
  compile(over_aligned "struct alignas(16) Complex { ${parts} double real@ double imag@ }@ ${uses}"
    EXPECT refused MATCH "Complex holds real, then imag, aligned as a double")
  compile(own_copy "struct Complex { ${parts} Complex(const Complex& other) noexcept : real{other.real}, imag{other.imag} {} double real@ double imag@ }@ ${uses}"
    EXPECT refused MATCH "Complex is trivially copyable")
  # Its parts in two classes of a hierarchy: the size and places of a pair.
  compile(parts_in_a_base "struct RealPart { double real@ }@ struct Complex : RealPart { constexpr Complex(double realPart, double imagPart) noexcept : RealPart{realPart}, imag{imagPart} {} double imag@ }@ ${uses}"
    EXPECT refused MATCH "Complex is standard-layout")
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

# The failures first, as they are, so that the first line names the case.
if(failures)
  message(NOTICE "${failures}")
  message(FATAL_ERROR "the cases above fail")
endif()
