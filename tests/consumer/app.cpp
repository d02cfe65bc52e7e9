// SPDX-License-Identifier: MIT
// A program of another project's: it sees only the installed or exported
// header and links only the library.
#include <complex-demo/Complex.h>

#include <iostream>

using complex_demo::Complex;

constexpr Complex kHalfStep = Complex(1.0, 2.0) + 0.5;
static_assert(kHalfStep.real == 1.5 && kHalfStep.imag == 2.0);

int main() {
  const Complex c = 4.0 - kHalfStep;
  c.display();  // 2.5-2i
  std::cout << '\n';
  return 0;
}
