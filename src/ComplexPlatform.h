// SPDX-License-Identifier: MIT
//
// What Complex.h needs from the compiler and the platform, kept apart from
// the type itself. Complex.h includes this file twice, around its
// declarations. The first time it refuses a language before C++20 and a
// macro named Complex, and opens a region in which the declarations' symbols
// are hidden and floating point is precise; the second time it closes that
// region and refuses a build whose double arithmetic would not be IEEE's,
// with the flag to change. Include <complex-demo/Complex.h>, not this file.
#ifndef COMPLEX_DEMO_PLATFORM_OPEN
#define COMPLEX_DEMO_PLATFORM_OPEN  // NOLINT(*-macro-usage)

// major * 10000 + minor * 100 + patch, for #if, and the one home of the
// version: CMakeLists.txt reads it. Between releases, the last release's
// version with patch 99 (CHANGELOG.md).
#define COMPLEX_DEMO_VERSION 20199  // NOLINT(*-macro-usage,*-macro-to-enum)

// First, so that its message comes before any other error.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 202002L) || (!defined(_MSVC_LANG) && __cplusplus < 202002L)
#error "Complex needs C++20 or later: compile with -std=c++20 (MSVC: /std:c++20)"
#endif

// A macro would replace the type's name in the declarations and in the
// caller's code alike, with errors that never mention it.
#ifdef Complex
#error \
    "complex-demo: a macro named Complex is defined (X11's <X11/X.h> defines one, as 0): #undef Complex before including <complex-demo/Complex.h>, and write 0 where X11's Complex is meant"
#endif

// Hidden in a shared library built on the type (ELF, Mach-O), which then
// exports nothing of ours; Windows DLLs export only what they name. The type
// itself is declared before the hidden region, with default visibility: g++
// hides every function whose signature names a hidden type, so a caller's
// own void show(complex_demo::Complex) would vanish from the caller's shared
// library, and a type_info per library would make a Complex thrown in one
// uncatchable in another under libc++. g++ gives the type's members its
// visibility, so there a caller's unoptimised shared library exports the
// inline constructor as a weak symbol; display stays hidden, as the library
// defines it.
#if defined(__GNUC__) && !defined(_WIN32) && !defined(__CYGWIN__)
namespace complex_demo {
#if defined(__clang__)
struct [[clang::type_visibility("default")]] Complex;
#else
struct Complex;
#endif
}  // namespace complex_demo
#pragma GCC visibility push(hidden)
#endif

// The operators are inline in the caller's own code, and clang defines no
// macro for -fno-signed-zeros, -fassociative-math, -freciprocal-math or
// -funsafe-math-optimizations, which the checks at the end cannot see: with
// them 0.0 - c would give -0 for a zero c.real and (c + 1.0) - 1.0 would
// give back c. Precise floating point for the declarations puts IEEE rules
// back for clang and MSVC whatever the caller's flags; g++ says what its
// flags gave up, and is refused at the end. Where clang cannot honour the
// pragma (32-bit ARM, wasm32; with clang 14 also AArch64 and RISC-V) it
// ignores it, with its warning silenced here, and the operators follow the
// caller's flags there.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-pragmas"
#pragma float_control(precise, on, push)
#pragma clang diagnostic pop
#elif defined(_MSC_VER)
#pragma float_control(precise, on, push)
#endif

#else  // the second time, after the declarations
#undef COMPLEX_DEMO_PLATFORM_OPEN

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-pragmas"
#pragma float_control(pop)
#pragma clang diagnostic pop
#elif defined(_MSC_VER)
#pragma float_control(pop)
#endif

#if defined(__GNUC__) && !defined(_WIN32) && !defined(__CYGWIN__)
#pragma GCC visibility pop
#endif

// Each check below refuses a build in which the arithmetic or the display
// form would not be IEEE double's, and names the flag and the fix.

// -ffinite-math-only, which -ffast-math turns on, lets the compiler assume
// that no value is NaN or infinite and fold the tests for them away. g++ also
// tells the rest of what its flags gave up: regrouped sums, -0.0 as 0.0 (both
// from g++ 12 on), and with __GCC_IEC_559 at 0 any departure from IEEE 754.
// These come first: clang 15 also sets __FLT_EVAL_METHOD__ to -1 under such
// flags, which the checks after them would report as something else.
// -Ofast and clang's -ffp-model=fast turn on -ffast-math and define the
// same macros, so the message names each.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error \
    "Complex needs IEEE NaN and infinities: compile without -ffast-math, -ffinite-math-only and what turns them on: -Ofast (use -O3), clang's -ffp-model=fast (clang-cl: /fp:fast)"
#elif defined(_M_FP_FAST)
#error "Complex needs IEEE NaN, infinities and signed zeros: compile with /fp:precise, not /fp:fast"
#elif defined(__ASSOCIATIVE_MATH__)
#error \
    "Complex needs each sum rounded as written: compile without -funsafe-math-optimizations and -fassociative-math"
#elif defined(__NO_SIGNED_ZEROS__)
#error "Complex needs IEEE signed zeros: compile without -fno-signed-zeros"
#elif defined(__GCC_IEC_559) && __GCC_IEC_559 == 0
#error \
    "Complex needs IEEE 754 double arithmetic, which __GCC_IEC_559 0 says the flags give up: compile without -funsafe-math-optimizations, -fassociative-math, -fno-signed-zeros, -freciprocal-math and -fsingle-precision-constant"
#endif

// x87 arithmetic rounds each sum to 64 bits and then to 53, so
// 1.0 + 0x1.002p-53 gives 1.0 where IEEE double gives 0x1.0000000000001p+0.
// GCC and Clang use it on 32-bit x86 by default; the CMake target adds the
// SSE2 flags itself. MSVC tells /arch by _M_IX86_FP. clang-cl 19 defines the
// same macros for /arch:SSE2 and /arch:SSE, which leaves doubles on the x87
// with __FLT_EVAL_METHOD__ 0, so only -msse2 (__SSE2_MATH__) passes there.
// GCC and Clang tell SSE2 arithmetic by __SSE2_MATH__, which an SSE-only
// -march (pentium3) leaves out although clang's __FLT_EVAL_METHOD__ says 0.
#if defined(_MSC_VER) && defined(_M_IX86) && defined(__clang__)
#if !defined(__SSE2_MATH__)
#error \
    "Complex needs SSE2 double arithmetic on 32-bit x86: with clang-cl compile with -msse2 (its /arch:SSE2 cannot be told from /arch:SSE, which leaves doubles on the x87)"
#endif
#elif defined(_MSC_VER) && defined(_M_IX86)
#if !defined(_M_IX86_FP) || _M_IX86_FP < 2
#error "Complex needs SSE2 double arithmetic on 32-bit x86: compile with /arch:SSE2, not /arch:IA32"
#endif
#elif defined(__i386__) && !defined(__SSE2_MATH__)
#error "Complex needs SSE2 double arithmetic on 32-bit x86: compile with -msse2 -mfpmath=sse"
#elif defined(__x86_64__) && !defined(__SSE2_MATH__)
#error \
    "Complex needs SSE2 double arithmetic, which every x86-64 has: compile without -mfpmath=387 and -mno-sse2"
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == -1
#error \
    "Complex needs double arithmetic in double precision, which __FLT_EVAL_METHOD__ -1 leaves unsaid (clang 15 sets it under -fassociative-math, -freciprocal-math and -funsafe-math-optimizations): compile without them"
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == 2
#error \
    "Complex needs double arithmetic in double precision, which __FLT_EVAL_METHOD__ 2 gives up (each double sum kept as long double, rounded twice): compile without clang's -ffp-eval-method=extended"
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0 && __FLT_EVAL_METHOD__ != 1
#error \
    "Complex needs double arithmetic in double precision (__FLT_EVAL_METHOD__ 0 or 1), which these flags give up"
#endif

#endif
