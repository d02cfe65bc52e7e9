// SPDX-License-Identifier: MIT
// Another project's program whose only use of the library is the import:
// every operator and display, found by argument-dependent lookup, printing
// the program's three lines.
#include <iostream>

import complex_demo;

int main() {
  using complex_demo::Complex;
  Complex c1(2.0, 2.0);
  const Complex c2(2.0, 4.0);
  Complex c3 = 2.0 + c2;
  // The other operators, in steps that undo each other exactly here.
  c3 = 1.0 + ((c3 + 1.0) - 1.0);
  c3 = 1.0 - (1.0 - (c3 - 1.0));
  c3 = (c3 + c2) - c2;
  ++c3;
  --c3;
  c3++;
  c3--;
  c3.display();  // 4+4i
  std::cout << '\n';
  c3 = 4.0 - c1--;
  c3.display();  // 2-2i
  std::cout << '\n';
  c1.display();  // 1+1i
  std::cout << '\n';
  return 0;
}
