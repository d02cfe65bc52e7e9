// SPDX-License-Identifier: MIT
// docs/answers/equality.h: IEEE equality, its rewritten !=, and sameBits.
#include "equality.h"

#include <complex-demo/Complex.h>

#include <array>
#include <limits>
#include <string_view>

#include "check.h"

using complex_demo::Complex;

static_assert(Complex(1.0, 2.0) == Complex(1.0, 2.0) && Complex(1.0, 2.0) != Complex(2.0, 1.0),
              "== and the != C++20 writes from it work in constant expressions");

namespace {

// NaN rows put this one constant on both sides, so the bits match while == still says false.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One pair of values with the answer expected from each comparison. Neither answer implies the
// other: (-0, 0) and (0, 0) are equal with different bits, while (NaN, 0) and itself have the same
// bits but are unequal.
struct Case {
  std::string_view name;
  Complex a;
  Complex b;
  bool equal;
  bool sameBits;
};

// The two meanings part where IEEE's does: signed zeros, and NaN.
constexpr std::array kCases{
    Case{"(1, 2) and (1, 2)", {1.0, 2.0}, {1.0, 2.0}, true, true},
    Case{"(1, 2) and (1, 3): the imaginary parts differ", {1.0, 2.0}, {1.0, 3.0}, false, false},
    Case{"(1, 2) and (2, 2): the real parts differ", {1.0, 2.0}, {2.0, 2.0}, false, false},
    Case{"(1, 2) and (2, 1): the parts swapped", {1.0, 2.0}, {2.0, 1.0}, false, false},
    Case{"(-0, 0) and (0, 0)", {-0.0, 0.0}, {0.0, 0.0}, true, false},
    Case{"(0, -0) and (0, 0)", {0.0, -0.0}, {0.0, 0.0}, true, false},
    Case{"(NaN, 0) and itself", {kNaN, 0.0}, {kNaN, 0.0}, false, true},
    Case{"(1, NaN) and itself", {1.0, kNaN}, {1.0, kNaN}, false, true},
    Case{"(NaN, 0) and (2, 0)", {kNaN, 0.0}, {2.0, 0.0}, false, false},
    Case{"(inf, -inf) and itself", {kInf, -kInf}, {kInf, -kInf}, true, true},
};

}  // namespace

int main() {
  Checks check;
  // The four checks of a row share its name, so a failure names the pair but not the comparison
  // that went wrong.
  for (const Case& test : kCases) {
    check((test.a == test.b) == test.equal, test.name);
    // The operands change places because equality must not depend on their order.
    check((test.b == test.a) == test.equal, test.name);
    // Must hold for NaN too: in the (NaN, 0) row == is false, so != has to be true.
    check((test.a != test.b) == !test.equal, test.name);
    check(sameBits(test.a, test.b) == test.sameBits, test.name);
  }
  // A value need not equal itself: a NaN in a variable, compared with itself.
  const Complex c(kNaN, 1.0);
  // The imaginary parts are both 1.0, so the NaN real part alone decides the result.
  check(!(c == c) && c != c, "a NaN part makes a value unequal to itself");
  return check.result();
}
