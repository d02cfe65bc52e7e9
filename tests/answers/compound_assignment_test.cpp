// SPDX-License-Identifier: MIT
// docs/answers/compound_assignment.h: += and -= as free functions.
#include "compound_assignment.h"

#include <complex-demo/Complex.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "check.h"

using complex_demo::Complex;

// The overloads as the answer names them: the changed operand by
// reference, the other by value, noexcept, yielding the changed operand.
static_assert(std::is_same_v<decltype(static_cast<Complex& (*)(Complex&, Complex) noexcept>(
                                 &complex_demo::operator+=)),
                             Complex& (*)(Complex&, Complex) noexcept>);
static_assert(std::is_same_v<decltype(static_cast<Complex& (*)(Complex&, double) noexcept>(
                                 &complex_demo::operator-=)),
                             Complex& (*)(Complex&, double) noexcept>);
static_assert(
    [] {
      Complex x(1.0, 2.0);
      x += Complex(3.0, -5.0);
      x -= 0.5;
      return x.real == 3.5 && x.imag == -3.0;
    }(),
    "+= and -= work in constant expressions");

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Op : std::uint8_t { kAddValue, kSubValue, kAddDouble, kSubDouble };

struct Case {
  std::string_view name;
  Complex x;
  Op op;
  Complex b;  // the operand; its real part when op takes a double
  double real;
  double imag;
};

// Results worked out by hand, from IEEE rules: each part one double sum.
constexpr std::array kCases{
    Case{"(1, 2) += (3, -5) is (4, -3)", {1.0, 2.0}, Op::kAddValue, {3.0, -5.0}, 4.0, -3.0},
    Case{"(1, 2) -= (3, -5) is (-2, 7)", {1.0, 2.0}, Op::kSubValue, {3.0, -5.0}, -2.0, 7.0},
    Case{"(1, 2) += 0.5 is (1.5, 2)", {1.0, 2.0}, Op::kAddDouble, {0.5, 0.0}, 1.5, 2.0},
    Case{"(1, 2) -= 0.5 is (0.5, 2)", {1.0, 2.0}, Op::kSubDouble, {0.5, 0.0}, 0.5, 2.0},
    Case{"(-0, -0) += (0, -0) is (0, -0)", {-0.0, -0.0}, Op::kAddValue, {0.0, -0.0}, 0.0, -0.0},
    Case{"(-0, 1) -= 0 is (-0, 1)", {-0.0, 1.0}, Op::kSubDouble, {0.0, 0.0}, -0.0, 1.0},
    Case{"(-0, -0) += 0 keeps the imaginary -0",
         {-0.0, -0.0},
         Op::kAddDouble,
         {0.0, 0.0},
         0.0,
         -0.0},
    Case{"(1, 1) += (inf, -inf) is (inf, -inf)",
         {1.0, 1.0},
         Op::kAddValue,
         {kInf, -kInf},
         kInf,
         -kInf},
    Case{"(1, 1) += 1e-17 rounds back to (1, 1)",
         {1.0, 1.0},
         Op::kAddDouble,
         {1e-17, 0.0},
         1.0,
         1.0},
};

Complex& apply(Complex& x, Op op, Complex b) {
  switch (op) {
    case Op::kAddValue:
      return x += b;
    case Op::kSubValue:
      return x -= b;
    case Op::kAddDouble:
      return x += b.real;
    case Op::kSubDouble:
      return x -= b.real;
  }
  return x;
}

}  // namespace

int main() {
  Checks check;
  for (const Case& test : kCases) {
    Complex x = test.x;
    Complex& yielded = apply(x, test.op, test.b);
    check(hasBits(x, test.real, test.imag), test.name);
    check(&yielded == &x, test.name);
  }
  // (x += y) += y adds y twice to x itself, and x += x doubles both parts.
  Complex x(1.0, 2.0);
  const Complex y(0.5, -1.0);
  (x += y) += y;
  check(hasBits(x, 2.0, 0.0), "(x += y) += y adds y to x twice");
  x = Complex(1.5, -2.5);
  x += x;
  check(hasBits(x, 3.0, -5.0), "x += x doubles both parts");
  // The operators beside the type give the same bits as the compound ones.
  for (const Case& test : kCases) {
    if (test.op == Op::kAddValue) {
      Complex changed = test.x;
      changed += test.b;
      const Complex sum = test.x + test.b;
      check(hasBits(sum, changed.real, changed.imag), test.name);
    }
  }
  return check.result();
}
