// SPDX-License-Identifier: MIT
// What a case of tests/complex_cases.cpp says: an expression, its operands,
// and what it must give.
#ifndef COMPLEX_DEMO_TESTS_COMPLEX_CASE_H
#define COMPLEX_DEMO_TESTS_COMPLEX_CASE_H

#include <optional>
#include <vector>

#include "Complex.h"

namespace complex_cases {

using complex_demo::Complex;

// Two parts, as plain doubles.
struct Parts {
  double real;
  double imag;
};

// A value a case expects, written as its two parts; a case that leaves it
// out does not give it.
struct Expected {
  constexpr Expected() = default;
  constexpr Expected(double realPart, double imagPart) : given{true}, parts{realPart, imagPart} {}
  bool given = false;
  Parts parts{0.0, 0.0};
};

// One case. The expression is written with the operands' names: a and b are
// Complex values, d is a double, and ++a, a--, a += b and the like change a.
// Give what the expression yields (result for a Complex, truth for a bool,
// text for what out << a writes) and, for an operator that changes a, the
// value a holds afterwards; leave out the rest. A NaN matches any NaN, and
// -0.0 differs from 0.0.
struct Case {
  const char* expression = nullptr;
  Complex a{0.0, 0.0};
  Complex b{0.0, 0.0};
  double d = 0.0;
  Expected result{};
  Expected after{};
  std::optional<bool> truth{};
  const char* text = nullptr;
};

// The cases, from tests/complex_cases.cpp.
std::vector<Case> cases();

}  // namespace complex_cases

#endif  // COMPLEX_DEMO_TESTS_COMPLEX_CASE_H
