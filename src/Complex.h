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
// IEEE results need double arithmetic done in double: a build that does it
// wider (x87, as on 32-bit x86 by default) or gives up NaN and infinities
// (-ffast-math) is refused below rather than rounded differently.
#ifndef COMPLEX_DEMO_COMPLEX_H
#define COMPLEX_DEMO_COMPLEX_H

// The library's version as major * 10000 + minor * 100 + patch; a macro, so
// that #if can test it.
#define COMPLEX_DEMO_VERSION 20000  // NOLINT(cppcoreguidelines-macro-usage)

// A macro would replace the type's name in the declarations below and in the
// caller's code alike, with errors that never mention it.
#ifdef Complex
#error \
    "complex-demo: a macro named Complex is defined (X11's <X11/X.h> defines one, as 0): #undef Complex before including <complex-demo/Complex.h>, and write 0 where X11's Complex is meant"
#endif

// x87 rounds each sum to 64 bits and then to 53, so 1.0 + 0x1.002p-53 gives
// 1.0 where IEEE double gives 0x1.0000000000001p+0. The CMake target adds
// these flags itself on 32-bit x86.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0 && __FLT_EVAL_METHOD__ != 1
#error \
    "Complex needs double arithmetic in double precision: on 32-bit x86 compile with -msse2 -mfpmath=sse"
#endif
// Finite-only math folds the sign test of NaN and flushes subnormals to zero.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error \
    "Complex needs IEEE NaN, infinities and subnormals: compile without -ffast-math and -ffinite-math-only"
#endif

namespace complex_demo {

struct Complex {
  constexpr Complex(double realPart, double imagPart) noexcept : real(realPart), imag(imagPart) {}

  // Writes the display form to std::cout with no line end: the real part,
  // "+" when imag >= 0.0, the imaginary part, then "i", each part in general
  // notation with six significant digits (the C locale's %.6g), e.g. "4+4i",
  // "2-2i", "-1.5+2i", "1e+06-infi", "-nan+0i". The text is the same bytes
  // whatever the flags, precision, width, fill and locale of std::cout, and
  // on every platform. It goes out in one unformatted write that leaves
  // std::cout's format state untouched, so no other thread sees it change;
  // only a failed write sets the stream's error state, as any write does.
  void display() const;

  double real;
  double imag;
};

// Arithmetic with another value

[[nodiscard]] constexpr Complex operator+(Complex a, Complex b) noexcept {
  return {a.real + b.real, a.imag + b.imag};
}

[[nodiscard]] constexpr Complex operator-(Complex a, Complex b) noexcept {
  return {a.real - b.real, a.imag - b.imag};
}

// Arithmetic with a double

[[nodiscard]] constexpr Complex operator+(Complex c, double d) noexcept {
  return {c.real + d, c.imag};
}

[[nodiscard]] constexpr Complex operator-(Complex c, double d) noexcept {
  return {c.real - d, c.imag};
}

[[nodiscard]] constexpr Complex operator+(double d, Complex c) noexcept {
  return {d + c.real, c.imag};
}

// d is (d, 0), so the imaginary part of the result is 0 - c.imag. It is
// written as a sign change because 0.0 - 0.0 is +0.0 where -(0.0) is -0.0.
[[nodiscard]] constexpr Complex operator-(double d, Complex c) noexcept {
  return {d - c.real, -c.imag};
}

// Increment and decrement: both parts change by 1.0, not the real part alone.

constexpr Complex& operator++(Complex& c) noexcept {
  c.real += 1.0;
  c.imag += 1.0;
  return c;
}

constexpr Complex& operator--(Complex& c) noexcept {
  c.real -= 1.0;
  c.imag -= 1.0;
  return c;
}

constexpr Complex operator++(Complex& c, int) noexcept {
  const Complex before = c;
  ++c;
  return before;
}

constexpr Complex operator--(Complex& c, int) noexcept {
  const Complex before = c;
  --c;
  return before;
}

}  // namespace complex_demo

#endif  // COMPLEX_DEMO_COMPLEX_H
