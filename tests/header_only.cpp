// SPDX-License-Identifier: MIT
// The header alone, with every operator in constant expressions: gate
// clang-cl compiles it in MSVC's dialect, which needs no Windows SDK because
// the header includes nothing.
#include "Complex.h"

using complex_demo::Complex;

namespace {

constexpr bool parts(Complex c, double real, double imag) {
  return c.real == real && c.imag == imag;
}

static_assert(parts(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0));
static_assert(parts(Complex(1.0, 2.0) - Complex(3.0, -5.0), -2.0, 7.0));
static_assert(parts(Complex(2.0, 4.0) + 2.0, 4.0, 4.0));
static_assert(parts(Complex(2.0, 2.0) - 4.0, -2.0, 2.0));
static_assert(parts(2.0 + Complex(2.0, 4.0), 4.0, 4.0));
static_assert(parts(4.0 - Complex(2.0, 2.0), 2.0, -2.0));
static_assert([] {
  Complex c(2.0, 2.0);
  const Complex before = c++;
  const Complex old = c--;
  ++(++c);
  --c;
  return parts(before, 2.0, 2.0) && parts(old, 3.0, 3.0) && parts(c, 3.0, 3.0);
}());
static_assert(COMPLEX_DEMO_VERSION >= 20000);

}  // namespace
