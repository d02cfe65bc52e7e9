// SPDX-License-Identifier: MIT
// docs/answers/compound-assignment-as-members.patch: += and -= as members of
// Complex, and the two-operand + and - written from them.
#include <complex-demo/Complex.h>

#include <type_traits>

#include "check.h"

using complex_demo::Complex;

static_assert(
    std::is_same_v<decltype(&Complex::operator+=), Complex& (Complex::*)(Complex) noexcept>,
    "+= is a member that takes its operand by value and yields *this");
static_assert(
    std::is_same_v<decltype(&Complex::operator-=), Complex& (Complex::*)(Complex) noexcept>,
    "-= is a member that takes its operand by value and yields *this");

int main() {
  Checks check;
  Complex x(1.0, 2.0);
  Complex& yielded = (x += Complex(3.0, -5.0));
  check(hasBits(x, 4.0, -3.0) && &yielded == &x, "(1, 2) += (3, -5) is (4, -3), x itself");
  x -= Complex(3.0, -5.0);
  check(hasBits(x, 1.0, 2.0), "(4, -3) -= (3, -5) is (1, 2)");
  // A member += that returned a copy would add the second y to a temporary.
  const Complex y(0.5, -1.0);
  (x += y) += y;
  check(hasBits(x, 2.0, 0.0), "(x += y) += y adds y to x twice");
  x += x;
  check(hasBits(x, 4.0, 0.0), "x += x doubles both parts");
  // + and -, now written from them, give what they gave before.
  check(hasBits(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0), "(1, 2) + (3, -5) is (4, -3)");
  check(hasBits(Complex(1.0, 2.0) - Complex(3.0, -5.0), -2.0, 7.0), "(1, 2) - (3, -5) is (-2, 7)");
  check(hasBits(Complex(-0.0, -0.0) + Complex(0.0, -0.0), 0.0, -0.0),
        "(-0, -0) + (0, -0) is (0, -0)");
  return check.result();
}
