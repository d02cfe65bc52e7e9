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
// What the type needs from the compiler and the platform (C++20, IEEE double
// arithmetic, hidden symbols) is in ComplexPlatform.h, included around the
// declarations; a build that cannot give it is refused there, with the flag
// to change.
#ifndef COMPLEX_DEMO_COMPLEX_H
#define COMPLEX_DEMO_COMPLEX_H

#include "ComplexPlatform.h"

namespace complex_demo {

struct Complex {
  // Braces, so that a caller's function-like macro real(x) or imag(x) leaves
  // the initialisers alone.
  constexpr Complex(double realPart, double imagPart) noexcept : real{realPart}, imag{imagPart} {}

  // Writes the display form to std::cout with no line end: the real part,
  // "+" when imag >= 0.0, the imaginary part, then "i", each part in general
  // notation with displayDigits significant digits (the C locale's %.*g), e.g. "4+4i",
  // "2-2i", "-1.5+2i", "1e+06-infi", "-nan+0i". The text is the same bytes
  // whatever the flags, precision, width, fill and locale of std::cout, and
  // the same for the same value on every platform (the NaN an operator
  // gives is not: a new NaN's sign is the CPU's, and of two NaN operands
  // which one survives may change with the optimisation). It goes out in
  // one unformatted write that leaves std::cout's format state untouched,
  // so no other thread sees it change; only a failed write sets the
  // stream's error state, as any write does.
  void display() const;
  static constexpr int displayDigits = 6;

  double real;
  double imag;
};

// The operators are free functions, not members, so that both operands are
// treated alike: 4.0 - c has its double on the left, which a member of
// Complex could not take. They take their operands by value, as one takes a
// double: a copy is two doubles, and an operand of its own cannot change
// behind the function's back. [[nodiscard]]: a + b on a line of its own
// throws its result away, which is a mistake (a = a + b was meant).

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

// A real operand has no imaginary part, so the result's is c.imag with its
// sign flipped. Reading d as (d, +0.0) would give 0.0 - c.imag instead,
// which is +0.0 for a zero c.imag where the sign change gives -0.0.
[[nodiscard]] constexpr Complex operator-(double d, Complex c) noexcept {
  return {d - c.real, -c.imag};
}

// Increment and decrement: both parts change by 1.0, not the real part alone.
// The prefix forms (++c) change c and return c itself. The postfix forms
// (c++) take an unused int, which is how C++ tells them from the prefix
// forms, and return a copy of the value from before the change.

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

#include "ComplexPlatform.h"  // NOLINT(readability-duplicate-include): its second half

#endif  // COMPLEX_DEMO_COMPLEX_H
