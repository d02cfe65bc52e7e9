// SPDX-License-Identifier: MIT
// Prints the sum of two subnormals, 2^-1070 + 2^-1070, which IEEE double
// keeps (1.58101e-322+0i) and a process started with flush-to-zero makes
// 0+0i. The package tests link it with the flags that add crtfastmath.o.
#include <complex-demo/Complex.h>

#include <iostream>

int main() {
  const volatile double tiny = 0x1p-1070;
  (complex_demo::Complex(tiny, 0.0) + tiny).display();
  std::cout << '\n';
  return 0;
}
