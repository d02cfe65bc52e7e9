// SPDX-License-Identifier: MIT
// The cases of each operator: an expression, its operands, and what it must
// give, worked out by hand from IEEE double rules, never with the operator
// under test (tests/complex_case.h says what a case holds). A new operator
// is a new expression here: the checks find the operator in src/Complex.h
// themselves, hold it to the type's rules, run these cases through it, and
// fail for an operator of the header that no case names.
#include <limits>
#include <vector>

#include "complex_case.h"

namespace complex_cases {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::vector<Case> cases() {
  return {
      // Arithmetic with another value: each part on its own.
      {.expression = "a + b", .a = {2.0, 2.0}, .b = {2.0, 4.0}, .result = {4.0, 6.0}},
      {.expression = "a + b",
       .a = {0.1, 0.2},
       .b = {0.2, 0.1},
       .result = {0.30000000000000004, 0.30000000000000004}},
      {.expression = "a + b", .a = {1e308, -1e308}, .b = {1e308, 1e308}, .result = {kInf, 0.0}},
      {.expression = "a + b", .a = {-0.0, -0.0}, .b = {-0.0, 0.0}, .result = {-0.0, 0.0}},
      {.expression = "a - b", .a = {2.0, 2.0}, .b = {2.0, 4.0}, .result = {0.0, -2.0}},
      {.expression = "a - b", .a = {kInf, 1.0}, .b = {kInf, kNaN}, .result = {kNaN, kNaN}},
      {.expression = "a - b", .a = {-0.0, 0.0}, .b = {0.0, 0.0}, .result = {-0.0, 0.0}},
      // Arithmetic with a double: only the real part meets d.
      {.expression = "a + d", .a = {2.0, 4.0}, .d = 2.0, .result = {4.0, 4.0}},
      {.expression = "d + a", .a = {2.0, 4.0}, .d = 2.0, .result = {4.0, 4.0}},
      {.expression = "d + a", .a = {-0.0, -0.0}, .d = -0.0, .result = {-0.0, -0.0}},
      {.expression = "a - d", .a = {2.0, 2.0}, .d = 4.0, .result = {-2.0, 2.0}},
      {.expression = "a - d", .a = {1.0, kNaN}, .d = kInf, .result = {-kInf, kNaN}},
      // d - a flips the sign of a's imaginary part: -0.0 for a zero one.
      {.expression = "d - a", .a = {2.0, 2.0}, .d = 4.0, .result = {2.0, -2.0}},
      {.expression = "d - a", .a = {2.0, 0.0}, .d = 4.0, .result = {2.0, -0.0}},
      {.expression = "d - a", .a = {2.0, -0.0}, .d = 4.0, .result = {2.0, 0.0}},
      // Increment and decrement change both parts by 1.0; the prefix forms
      // yield a itself, the postfix forms its value from before.
      {.expression = "++a", .a = {0.0, 0.0}, .result = {1.0, 1.0}, .after = {1.0, 1.0}},
      {.expression = "++a", .a = {-1.0, 0x1p53}, .result = {0.0, 0x1p53}, .after = {0.0, 0x1p53}},
      {.expression = "--a", .a = {1.0, kInf}, .result = {0.0, kInf}, .after = {0.0, kInf}},
      {.expression = "a++", .a = {2.0, 2.0}, .result = {2.0, 2.0}, .after = {3.0, 3.0}},
      {.expression = "a--", .a = {2.0, 2.0}, .result = {2.0, 2.0}, .after = {1.0, 1.0}},
      {.expression = "a--", .a = {1.0, -0.0}, .result = {1.0, -0.0}, .after = {0.0, -1.0}},
  };
}

}  // namespace complex_cases
