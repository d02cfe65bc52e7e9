// SPDX-License-Identifier: MIT
//
// complex_demo::Complex: a complex number held as two IEEE 754 doubles, `real`
// and `imag`.
//
// A plain value: copied, assigned and passed by value like a double, with no
// invariant between its parts. Every pair of doubles is a valid value,
// infinities, NaN and negative zero included, and the arithmetic follows IEEE
// rules unchecked: each part of a result is one double addition, subtraction
// or sign change, so overflow gives an infinity and invalid operations NaN.
//
//   using complex_demo::Complex;
//   Complex c1(2.0, 2.0);
//   Complex c3 = 4.0 - c1--;  // c3 is (2, -2), c1 is now (1, 1)
//   c3.display();             // writes "2-2i" to std::cout
//
// The type and its operators live in namespace complex_demo; a caller who
// names only the type gets the operators by argument-dependent lookup. They
// are the whole arithmetic interface. Everything except display is constexpr
// and noexcept; display writes to a stream, which may throw if the caller has
// enabled exceptions on std::cout.
//
// A build whose double arithmetic would not be IEEE's (x87, -ffast-math and
// its parts) is refused at the end of this file, with the flag to change.
#ifndef COMPLEX_DEMO_COMPLEX_H
#define COMPLEX_DEMO_COMPLEX_H

// major * 10000 + minor * 100 + patch, for #if.
#define COMPLEX_DEMO_VERSION 20199  // NOLINT(*-macro-usage,*-macro-to-enum)

// A macro would replace the type's name in the declarations below and in the
// caller's code alike, with errors that never mention it.
#ifdef Complex
#error \
    "complex-demo: a macro named Complex is defined (X11's <X11/X.h> defines one, as 0): #undef Complex before including <complex-demo/Complex.h>, and write 0 where X11's Complex is meant"
#endif

// First, so that its message comes before any other error.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 202002L) || (!defined(_MSVC_LANG) && __cplusplus < 202002L)
#error "Complex needs C++20 or later: compile with -std=c++20 (MSVC: /std:c++20)"
#endif

// Hidden in a shared library built on the type (ELF, Mach-O), which then
// exports nothing of ours; Windows DLLs export only what they name.
#if defined(__GNUC__) && !defined(_WIN32) && !defined(__CYGWIN__)
#define COMPLEX_DEMO_HIDDEN [[gnu::visibility("hidden")]]  // NOLINT(*-macro-usage)
#else
#define COMPLEX_DEMO_HIDDEN
#endif

namespace complex_demo {

struct Complex {
  // Braces, so that a caller's function-like macro real(x) or imag(x) leaves
  // the initialisers alone.
  COMPLEX_DEMO_HIDDEN constexpr Complex(double realPart, double imagPart) noexcept
      : real{realPart}, imag{imagPart} {}

  // Writes the display form to std::cout with no line end: the real part,
  // "+" when imag >= 0.0, the imaginary part, then "i", each part in general
  // notation with displayDigits significant digits (the C locale's %.*g), e.g. "4+4i",
  // "2-2i", "-1.5+2i", "1e+06-infi", "-nan+0i". The text is the same bytes
  // whatever the flags, precision, width, fill and locale of std::cout, and
  // the same for the same value on every platform (a new NaN's sign is the
  // CPU's). It goes out in one unformatted write that leaves std::cout's
  // format state untouched, so no other thread sees it change; only a
  // failed write sets the stream's error state, as any write does.
  COMPLEX_DEMO_HIDDEN void display() const;
  static constexpr int displayDigits = 6;

  double real;
  double imag;
};

// The operators are inline in the caller's own code, and clang defines no
// macro for -fno-signed-zeros, -fassociative-math, -freciprocal-math or
// -funsafe-math-optimizations, which the checks above cannot see: with
// them 0.0 - c would give -0 for a zero c.real and (c + 1.0) - 1.0 would
// give back c. Precise floating point for these definitions puts IEEE
// rules back for clang and MSVC whatever the caller's flags; g++ says what
// its flags gave up, and is refused below. Where clang cannot honour the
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

// Arithmetic with another value

[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator+(Complex a, Complex b) noexcept {
  return {a.real + b.real, a.imag + b.imag};
}

[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator-(Complex a, Complex b) noexcept {
  return {a.real - b.real, a.imag - b.imag};
}

// Arithmetic with a double

[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator+(Complex c, double d) noexcept {
  return {c.real + d, c.imag};
}

[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator-(Complex c, double d) noexcept {
  return {c.real - d, c.imag};
}

[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator+(double d, Complex c) noexcept {
  return {d + c.real, c.imag};
}

// A real operand has no imaginary part, so the result's is c.imag with its
// sign flipped. Reading d as (d, +0.0) would give 0.0 - c.imag instead,
// which is +0.0 for a zero c.imag where the sign change gives -0.0.
[[nodiscard]] COMPLEX_DEMO_HIDDEN constexpr Complex operator-(double d, Complex c) noexcept {
  return {d - c.real, -c.imag};
}

// Increment and decrement: both parts change by 1.0, not the real part alone.

COMPLEX_DEMO_HIDDEN constexpr Complex& operator++(Complex& c) noexcept {
  c.real += 1.0;
  c.imag += 1.0;
  return c;
}

COMPLEX_DEMO_HIDDEN constexpr Complex& operator--(Complex& c) noexcept {
  c.real -= 1.0;
  c.imag -= 1.0;
  return c;
}

COMPLEX_DEMO_HIDDEN constexpr Complex operator++(Complex& c, int) noexcept {
  const Complex before = c;
  ++c;
  return before;
}

COMPLEX_DEMO_HIDDEN constexpr Complex operator--(Complex& c, int) noexcept {
  const Complex before = c;
  --c;
  return before;
}

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-pragmas"
#pragma float_control(pop)
#pragma clang diagnostic pop
#elif defined(_MSC_VER)
#pragma float_control(pop)
#endif

}  // namespace complex_demo

#undef COMPLEX_DEMO_HIDDEN

// Each check below refuses a build in which the arithmetic or the display
// form would not be IEEE double's, and names the flag and the fix.

// -ffinite-math-only, which -ffast-math turns on, lets the compiler assume
// that no value is NaN or infinite and fold the tests for them away. g++ also
// tells the rest of what its flags gave up: regrouped sums, -0.0 as 0.0 (both
// from g++ 12 on), and with __GCC_IEC_559 at 0 any departure from IEEE 754.
// These come first: clang 15 also sets __FLT_EVAL_METHOD__ to -1 under such
// flags, which the checks after them would report as something else.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error \
    "Complex needs IEEE NaN and infinities: compile without -ffast-math and -ffinite-math-only (clang-cl: without /fp:fast)"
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
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0 && __FLT_EVAL_METHOD__ != 1
#error \
    "Complex needs double arithmetic in double precision (__FLT_EVAL_METHOD__ 0 or 1), which these flags give up"
#endif

#endif  // COMPLEX_DEMO_COMPLEX_H
