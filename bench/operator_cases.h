// SPDX-License-Identifier: MIT
// The operator cases, shared by the benchmark and the instruction count:
// each family's step, written once with Complex and once by hand on two
// doubles, and the values each chain starts from. A step takes its values by
// reference and changes them, so a chain of steps is a chain of dependent
// operations.
#ifndef COMPLEX_DEMO_BENCH_OPERATOR_CASES_H
#define COMPLEX_DEMO_BENCH_OPERATOR_CASES_H

#include "Complex.h"

namespace operator_cases {

using complex_demo::Complex;

inline constexpr double kReal = 1e-3;
inline constexpr double kImag = 2e-3;
inline constexpr double kDouble = 0.5;
inline constexpr Complex kW(kReal, kImag);
// Complex steps start from kOne, and the postfix ones sum into kZero; the
// hand-written ones start from (1.0, 1.0) and sum into (0.0, 0.0).
inline constexpr Complex kOne(1.0, 1.0);
inline constexpr Complex kZero(0.0, 0.0);

inline constexpr auto addValueComplex = [](Complex& c) { c = c + kW; };
inline constexpr auto addValueHand = [](double& r, double& i) {
  r = r + kReal;
  i = i + kImag;
};
inline constexpr auto subValueComplex = [](Complex& c) { c = c - kW; };
inline constexpr auto subValueHand = [](double& r, double& i) {
  r = r - kReal;
  i = i - kImag;
};
inline constexpr auto valuePlusDoubleComplex = [](Complex& c) { c = c + kDouble; };
inline constexpr auto valuePlusDoubleHand = [](double& r, double& /*i*/) { r = r + kDouble; };
inline constexpr auto doublePlusValueComplex = [](Complex& c) { c = kDouble + c; };
inline constexpr auto doublePlusValueHand = [](double& r, double& /*i*/) { r = kDouble + r; };
inline constexpr auto valueMinusDoubleComplex = [](Complex& c) { c = c - kDouble; };
inline constexpr auto valueMinusDoubleHand = [](double& r, double& /*i*/) { r = r - kDouble; };
inline constexpr auto doubleMinusValueComplex = [](Complex& c) { c = kDouble - c; };
inline constexpr auto doubleMinusValueHand = [](double& r, double& i) {
  r = kDouble - r;
  i = -i;
};
inline constexpr auto prefixIncrementComplex = [](Complex& c) { ++c; };
inline constexpr auto prefixIncrementHand = [](double& r, double& i) {
  r += 1.0;
  i += 1.0;
};
inline constexpr auto prefixDecrementComplex = [](Complex& c) { --c; };
inline constexpr auto prefixDecrementHand = [](double& r, double& i) {
  r -= 1.0;
  i -= 1.0;
};
// The postfix cases use the old value they yield, so the copy is not dead.
inline constexpr auto postfixIncrementComplex = [](Complex& c, Complex& sum) { sum = sum + c++; };
inline constexpr auto postfixIncrementHand = [](double& r, double& i, double& sumR, double& sumI) {
  sumR = sumR + r;
  sumI = sumI + i;
  r += 1.0;
  i += 1.0;
};
inline constexpr auto postfixDecrementComplex = [](Complex& c, Complex& sum) { sum = sum + c--; };
inline constexpr auto postfixDecrementHand = [](double& r, double& i, double& sumR, double& sumI) {
  sumR = sumR + r;
  sumI = sumI + i;
  r -= 1.0;
  i -= 1.0;
};

}  // namespace operator_cases

#endif  // COMPLEX_DEMO_BENCH_OPERATOR_CASES_H
