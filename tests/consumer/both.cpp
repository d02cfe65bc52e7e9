// SPDX-License-Identifier: MIT
// The consumer's own Complex and complex-demo's in one program, the consumer's
// header first: each type, and each display, must stay its own.
// clang-format off
#include "own/Complex.h"
#include <complex-demo/Complex.h>
// clang-format on
#include <consumer_shared.h>

#include <iostream>

int main() {
  const Complex theirs{1.0, 2.0};
  theirs.display();  // theirs(1, 2)
  std::cout << ' ';
  const complex_demo::Complex ours = 4.0 - complex_demo::Complex(1.5, 2.0);
  ours.display();  // 2.5-2i
  std::cout << ' ';
  consumer::show(ours + 1.0);  // 3.5-2i
  try {
    consumer::raise(ours);
  } catch (const complex_demo::Complex& caught) {
    std::cout << ' ';
    caught.display();  // 2.5-2i
  }
  std::cout << '\n';
  return 0;
}
