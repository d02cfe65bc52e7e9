// SPDX-License-Identifier: MIT
// The header alone, with every operator it declares used in a constant
// expression, found as the rules find them (operator_spellings.h): gate
// clang-cl compiles it in MSVC's dialect, which needs no Windows SDK because
// the header includes nothing. out << a, which needs a stream, is left out.
#include "Complex.h"
#include "operator_spellings.h"

namespace {

using complex_demo::Complex;

// Computes expression where Complex has it, with a and b Complex values and
// d a double, each a copy of its own.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): an operator's token is spelt only in a macro
#define COMPLEX_DEMO_USES(expression)                                 \
  [](auto a, auto b, auto d) constexpr {                              \
    if constexpr (requires { expression; }) {                         \
      static_cast<void>(expression);                                  \
    }                                                                 \
    static_cast<void>(a), static_cast<void>(b), static_cast<void>(d); \
  }(Complex(1.0, 2.0), Complex(3.0, -5.0), 2.0);
#define COMPLEX_DEMO_USES_NEW(op, l, r) COMPLEX_DEMO_USES(l op r)
#define COMPLEX_DEMO_USES_ONE(op) COMPLEX_DEMO_USES(op a)
#define COMPLEX_DEMO_USES_COMPOUND(op, r) COMPLEX_DEMO_USES(a op r)
#define COMPLEX_DEMO_USES_POSTFIX(op) COMPLEX_DEMO_USES(a op)
#define COMPLEX_DEMO_USES_NONE(op)
// NOLINTEND(cppcoreguidelines-macro-usage)

constexpr bool usesEveryOperator() {
  COMPLEX_DEMO_OPERATOR_SPELLINGS(COMPLEX_DEMO_USES_NEW, COMPLEX_DEMO_USES_ONE,
                                  COMPLEX_DEMO_USES_NEW, COMPLEX_DEMO_USES_NEW,
                                  COMPLEX_DEMO_USES_COMPOUND, COMPLEX_DEMO_USES_ONE,
                                  COMPLEX_DEMO_USES_POSTFIX, COMPLEX_DEMO_USES_NONE)
  return true;
}
static_assert(usesEveryOperator(), "every operator Complex has works in a constant expression");

// And the results of the type's own ten, worked out in MSVC's dialect too.
constexpr bool parts(Complex c, double real, double imag) {
  return c.real == real && c.imag == imag;
}

static_assert(parts(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0));
static_assert(parts(Complex(1.0, 2.0) - Complex(3.0, -5.0), -2.0, 7.0));
static_assert(parts(Complex(2.0, 4.0) + 2.0, 4.0, 4.0));
static_assert(parts(Complex(2.0, 2.0) - 4.0, -2.0, 2.0));
static_assert(parts(2.0 + Complex(2.0, 4.0), 4.0, 4.0));
static_assert(parts(4.0 - Complex(2.0, 2.0), 2.0, -2.0));
static_assert([] {
  Complex c(2.0, 2.0);
  const Complex before = c++;
  const Complex old = c--;
  ++(++c);
  --c;
  return parts(before, 2.0, 2.0) && parts(old, 3.0, 3.0) && parts(c, 3.0, 3.0);
}());
static_assert(COMPLEX_DEMO_VERSION >= 20000);

}  // namespace
