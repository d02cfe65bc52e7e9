// SPDX-License-Identifier: MIT
// The type's operators, one row each: the table the tests, the benchmark
// and the instruction count read, so that a new operator is its row here.
// A row has its name (the benchmark's and the instruction count's), the
// expression it is written as, the exact signature of its overload, which
// the tests hold to the type's conventions (operands by value, noexcept,
// what the in-place forms yield) and to the operator the type has (kHas),
// and a step of a chain of dependent operations, with Complex and by hand
// on two doubles, with the values each chain starts from.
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
  using Signature = Complex (*)(Complex, Complex) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator+); };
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
  using Signature = Complex (*)(Complex, Complex) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator-); };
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
  using Signature = Complex (*)(Complex, double) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator+); };
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c + kDouble; }
  static constexpr void hand(double& r, double& /*i*/) { r = r + kDouble; }
};

struct DoublePlusValue {
  static constexpr std::string_view name = "DoublePlusValue";
  static constexpr std::string_view expression = "d + a";
  using Signature = Complex (*)(double, Complex) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator+); };
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = kDouble + c; }
  static constexpr void hand(double& r, double& /*i*/) { r = kDouble + r; }
};

struct ValueMinusDouble {
  static constexpr std::string_view name = "ValueMinusDouble";
  static constexpr std::string_view expression = "a - d";
  using Signature = Complex (*)(Complex, double) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator-); };
  static constexpr auto start = kOneValue;
  static constexpr auto handStart = kOneHand;
  static constexpr void step(Complex& c) { c = c - kDouble; }
  static constexpr void hand(double& r, double& /*i*/) { r = r - kDouble; }
};

struct DoubleMinusValue {
  static constexpr std::string_view name = "DoubleMinusValue";
  static constexpr std::string_view expression = "d - a";
  using Signature = Complex (*)(double, Complex) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator-); };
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
  using Signature = Complex& (*)(Complex&) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator++); };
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
  using Signature = Complex& (*)(Complex&) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator--); };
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
  using Signature = Complex (*)(Complex&, int) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator++); };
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
  using Signature = Complex (*)(Complex&, int) noexcept;
  template <typename S>
  static constexpr bool kHas = requires { static_cast<S>(&complex_demo::operator--); };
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

// True when a row is written as expression.
constexpr bool hasRow(std::string_view expression) {
  return std::apply(
      [expression](auto... rows) { return ((decltype(rows)::expression == expression) || ...); },
      Rows{});
}

}  // namespace operator_table

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_TABLE_H
