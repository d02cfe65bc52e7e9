// SPDX-License-Identifier: MIT
// The operators the benchmark and the instruction count time, one row
// each: its name (theirs), the expression it is written as, and a step of a
// chain of dependent operations, with Complex and by hand on two doubles,
// with the values each chain starts from. The type's tests hold each row's
// step with Complex to its step by hand, bit for bit. The rules every
// operator is held to do not come from here: they find the operators in the
// header (operator_rules.cpp).
#ifndef COMPLEX_DEMO_TESTS_OPERATOR_TABLE_H
#define COMPLEX_DEMO_TESTS_OPERATOR_TABLE_H

#include <string_view>
#include <tuple>

#include "Complex.h"

namespace operator_table {

using complex_demo::Complex;

// The operands the expressions name: a and b are Complex values, d a
// double, x a Complex changed in place.
inline constexpr double kReal = 1e-3;
inline constexpr double kImag = 2e-3;
inline constexpr double kDouble = 0.5;
inline constexpr Complex kW(kReal, kImag);

// A row's chain starts from start (Complex) and handStart (two doubles per
// Complex); the postfix rows also sum the old values they yield, so that
// the copy is not dead.
inline constexpr std::tuple kOneValue{Complex(1.0, 1.0)};
inline constexpr std::tuple kOneHand{1.0, 1.0};
inline constexpr std::tuple kOneAndSum{Complex(1.0, 1.0), Complex(0.0, 0.0)};
inline constexpr std::tuple kOneAndSumHand{1.0, 1.0, 0.0, 0.0};

struct AddValue {
  static constexpr std::string_view name = "AddValue";
  static constexpr std::string_view expression = "a + b";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c + kW; }
  static constexpr void hand(double& r, double& i) {
    r = r + kReal;
    i = i + kImag;
  }
};

struct SubValue {
  static constexpr std::string_view name = "SubValue";
  static constexpr std::string_view expression = "a - b";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c - kW; }
  static constexpr void hand(double& r, double& i) {
    r = r - kReal;
    i = i - kImag;
  }
};

struct ValuePlusDouble {
  static constexpr std::string_view name = "ValuePlusDouble";
  static constexpr std::string_view expression = "a + d";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c + kDouble; }
  static constexpr void hand(double& r, double& /*i*/) { r = r + kDouble; }
};

struct DoublePlusValue {
  static constexpr std::string_view name = "DoublePlusValue";
  static constexpr std::string_view expression = "d + a";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = kDouble + c; }
  static constexpr void hand(double& r, double& /*i*/) { r = kDouble + r; }
};

struct ValueMinusDouble {
  static constexpr std::string_view name = "ValueMinusDouble";
  static constexpr std::string_view expression = "a - d";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c - kDouble; }
  static constexpr void hand(double& r, double& /*i*/) { r = r - kDouble; }
};

struct DoubleMinusValue {
  static constexpr std::string_view name = "DoubleMinusValue";
  static constexpr std::string_view expression = "d - a";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = kDouble - c; }
  static constexpr void hand(double& r, double& i) {
    r = kDouble - r;
    i = -i;
  }
};

struct PrefixIncrement {
  static constexpr std::string_view name = "PrefixIncrement";
  static constexpr std::string_view expression = "++x";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { ++c; }
  static constexpr void hand(double& r, double& i) {
    r += 1.0;
    i += 1.0;
  }
};

struct PrefixDecrement {
  static constexpr std::string_view name = "PrefixDecrement";
  static constexpr std::string_view expression = "--x";
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { --c; }
  static constexpr void hand(double& r, double& i) {
    r -= 1.0;
    i -= 1.0;
  }
};

struct PostfixIncrement {
  static constexpr std::string_view name = "PostfixIncrement";
  static constexpr std::string_view expression = "x++";
  static constexpr auto start = kOneAndSum;
  static constexpr auto handStart = kOneAndSumHand;
  static constexpr void step(Complex& c, Complex& sum) { sum = sum + c++; }
  static constexpr void hand(double& r, double& i, double& sumR, double& sumI) {
    sumR = sumR + r;
    sumI = sumI + i;
    r += 1.0;
    i += 1.0;
  }
};

struct PostfixDecrement {
  static constexpr std::string_view name = "PostfixDecrement";
  static constexpr std::string_view expression = "x--";
  static constexpr auto start = kOneAndSum;
  static constexpr auto handStart = kOneAndSumHand;
  static constexpr void step(Complex& c, Complex& sum) { sum = sum + c--; }
  static constexpr void hand(double& r, double& i, double& sumR, double& sumI) {
    sumR = sumR + r;
    sumI = sumI + i;
    r -= 1.0;
    i -= 1.0;
  }
};

// Every row, in the order the benchmark and the count report them.
using Rows = std::tuple<AddValue, SubValue, ValuePlusDouble, DoublePlusValue, ValueMinusDouble,
                        DoubleMinusValue, PrefixIncrement, PrefixDecrement, PostfixIncrement,
                        PostfixDecrement>;

}  // namespace operator_table

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_TABLE_H
