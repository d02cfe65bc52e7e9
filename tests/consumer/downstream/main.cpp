// SPDX-License-Identifier: MIT
#include <consumer_shared.h>

#include <iostream>

int main() {
  // The parts add exactly: 0.5 + 2.0 = 2.5, -0.25 - 1.75 = -2.
  consumer::show(complex_demo::Complex(0.5, -0.25) + complex_demo::Complex(2.0, -1.75));  // 2.5-2i
  std::cout << '\n';
  return 0;
}
