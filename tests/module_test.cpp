// SPDX-License-Identifier: MIT
// The type through import complex_demo; alone: every operator, found by
// argument-dependent lookup from outside the namespace, in constant
// expressions and at run time, and display.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "cout_capture.h"

import complex_demo;

namespace {

using complex_demo::Complex;  // NOLINT(misc-include-cleaner): from the module

// Compares bit patterns because == treats 0.0 and -0.0 as equal. For 4.0 - (0, 0) the expected
// imaginary part is -0.0, a negation; computing 0.0 - 0.0 would give +0.0 and fail here.
constexpr bool hasBits(Complex c, double real, double imag) {
  return std::bit_cast<std::uint64_t>(c.real) == std::bit_cast<std::uint64_t>(real) &&
         std::bit_cast<std::uint64_t>(c.imag) == std::bit_cast<std::uint64_t>(imag);
}

static_assert(hasBits(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0));
static_assert(hasBits(4.0 - Complex(2.0, 2.0), 2.0, -2.0));
// c-- hands back (2, 2) and leaves c at (1, 1), so both the yielded copy and the changed operand
// are checked.
static_assert(
    [] {
      Complex c(2.0, 2.0);
      const Complex old = c--;
      return hasBits(old, 2.0, 2.0) && hasBits(c, 1.0, 1.0);
    }(),
    "postfix yields the old value at compile time, through the module");

struct Case {
  const char* name = "";
  Complex result{0.0, 0.0};
  double real = 0.0;
  double imag = 0.0;
};

TEST(Module, EveryOperatorThroughImport) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Complex a(1.0, 2.0);
  const Complex b(3.0, -5.0);
  // x and y are shared by the rows below, whose braced initializers run in order, so moving a row
  // changes its expected values: x goes 2, 3 after ++x, then 4 after x++.
  Complex x(2.0, 2.0);
  Complex y(2.0, 2.0);
  // Results worked out by hand: each part one double operation.
  const std::array cases{
      Case{"a + b", a + b, 4.0, -3.0},
      Case{"a - b", a - b, -2.0, 7.0},
      Case{"a + 0.5", a + 0.5, 1.5, 2.0},
      Case{"a - 0.5", a - 0.5, 0.5, 2.0},
      Case{"0.5 + a", 0.5 + a, 1.5, 2.0},
      Case{"0.5 - a", 0.5 - a, -0.5, -2.0},
      Case{"4.0 - (0, 0) flips the zero's sign", 4.0 - Complex(0.0, 0.0), 4.0, -0.0},
      Case{"(inf, 1) + (1, 1)", Complex(kInf, 1.0) + Complex(1.0, 1.0), kInf, 2.0},
      Case{"++x", ++x, 3.0, 3.0},
      Case{"x++ yields the old value", x++, 3.0, 3.0},
      Case{"x after x++", x, 4.0, 4.0},
      Case{"--y", --y, 1.0, 1.0},
      Case{"y-- yields the old value", y--, 1.0, 1.0},
      Case{"y after y--", y, 0.0, 0.0},
  };
  // The operators have already run by now; EXPECT_TRUE does not stop the loop, so one run reports
  // each row that fails.
  for (const Case& test : cases) {
    EXPECT_TRUE(hasBits(test.result, test.real, test.imag))
        << test.name << ": (" << test.result.real << ", " << test.result.imag << ")";
  }
}

TEST(Module, DisplayThroughImport) {
  const CoutCapture capture;
  Complex(4.0, 4.0).display();
  (4.0 - Complex(2.0, 2.0)).display();
  // Negative zero is expected as "+-0i", unlike -2, which gives "-2i"; the three outputs join
  // without separators.
  Complex(0.0, -0.0).display();
  EXPECT_EQ(capture.text(), "4+4i2-2i0+-0i");
}

}  // namespace
