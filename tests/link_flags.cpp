// SPDX-License-Identifier: MIT
// Prints the sum of two subnormals, 2^-1070 + 2^-1070, which IEEE double
// keeps (1.58101e-322) and a flush to zero makes 0. Linked with the flags
// that add crtfastmath.o, with and without the library's link options
// (tests/CMakeLists.txt).
#include <iostream>

#include "Complex.h"

int main() {
  const volatile double tiny = 0x1p-1070;
  (complex_demo::Complex(tiny, 0.0) + tiny).display();
  std::cout << '\n';
  return 0;
}
