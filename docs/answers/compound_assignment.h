// SPDX-License-Identifier: MIT
//
// A worked answer to the first exercise in docs/exercises.md: += and -= as
// free functions, in a file of their own that adds them to namespace
// complex_demo and leaves the type's header as it is. Argument-dependent
// lookup finds them there, as it finds the type's own operators.
//
// Each takes the operand it changes by reference and yields that operand
// itself, as double's += does, so that (x += y) += y adds y to x twice. The
// other operand is small and read only: by value, as the type's operators
// take theirs.
#ifndef COMPLEX_DEMO_ANSWERS_COMPOUND_ASSIGNMENT_H
#define COMPLEX_DEMO_ANSWERS_COMPOUND_ASSIGNMENT_H

#include <complex-demo/Complex.h>

namespace complex_demo {

constexpr Complex& operator+=(Complex& x, Complex b) noexcept {
  x.real += b.real;
  x.imag += b.imag;
  return x;
}

constexpr Complex& operator-=(Complex& x, Complex b) noexcept {
  x.real -= b.real;
  x.imag -= b.imag;
  return x;
}

// A double has no imaginary part: only the real part changes.
constexpr Complex& operator+=(Complex& x, double d) noexcept {
  x.real += d;
  return x;
}

constexpr Complex& operator-=(Complex& x, double d) noexcept {
  x.real -= d;
  return x;
}

}  // namespace complex_demo

#endif  // COMPLEX_DEMO_ANSWERS_COMPOUND_ASSIGNMENT_H
