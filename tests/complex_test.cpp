// SPDX-License-Identifier: MIT
#include "Complex.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <iostream>
#include <limits>
#include <locale>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "operator_rules.h"  // IWYU pragma: keep (complex_cases_tests.inc calls it)
#include "operator_table.h"
#include "stdout_to_file.h"

// Only the type is named here: every operator below is found by
// argument-dependent lookup in namespace complex_demo.
using complex_demo::Complex;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMin = std::numeric_limits<double>::min();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

// The type is a plain pair of doubles, copied bit for bit.
// Each check the design guide names has a message of its own, which its
// alternative's patch expects in the failed build.
// ComplexHeader.LayoutChecksRefuseOtherLayouts compiles the checks from here
// to "// end" against a Complex that breaks one of them.
// checks: layout
static_assert(std::is_trivially_copyable_v<Complex>, "Complex is trivially copyable");
static_assert(std::is_standard_layout_v<Complex>, "Complex is standard-layout");
static_assert(sizeof(Complex) == 2 * sizeof(double), "Complex is exactly two doubles");
static_assert(offsetof(Complex, real) == 0 && offsetof(Complex, imag) == sizeof(double) &&
                  alignof(Complex) == alignof(double),
              "Complex holds real, then imag, aligned as a double");
static_assert(!std::is_convertible_v<double, Complex>, "a double does not convert to Complex");
// Every value is built from its two parts: a default constructor would let
// `Complex c;` compile with both parts indeterminate.
static_assert(!std::is_default_constructible_v<Complex>, "Complex has no default constructor");
// end

// Each row's step with Complex gives, bit for bit, what its step by hand on
// two doubles gives, over a few steps of its chain: an operator with a
// wrong sign or part fails here, and the compiler names its row.
template <typename Row>
constexpr bool stepsAgreeWithTheHand() {
  auto values = Row::start;
  auto hand = Row::handStart;
  for (int n = 0; n < 3; ++n) {
    std::apply([](auto&... v) { Row::step(v...); }, values);
    std::apply([](auto&... v) { Row::hand(v...); }, hand);
  }
  const auto withComplex = std::apply(
      [](auto... c) {
        return std::array<std::array<std::uint64_t, 2>, sizeof...(c)>{
            {{std::bit_cast<std::uint64_t>(c.real), std::bit_cast<std::uint64_t>(c.imag)}...}};
      },
      values);
  const auto byHand =
      std::apply([](auto... d) { return std::array{std::bit_cast<std::uint64_t>(d)...}; }, hand);
  static_assert(byHand.size() == 2 * withComplex.size(), "a row's hand has two doubles a value");
  for (std::size_t n = 0; n < withComplex.size(); ++n) {
    if (withComplex.at(n).at(0) != byHand.at(2 * n) ||
        withComplex.at(n).at(1) != byHand.at((2 * n) + 1)) {
      return false;
    }
  }
  return true;
}
// The operator table's rows are the operators the benchmark and the
// instruction count time, whose steps must be the operators' own.
template <typename Row>
constexpr bool checkSteps() {
  static_assert(stepsAgreeWithTheHand<Row>(),
                "each row's step with Complex gives what its step by hand gives");
  return true;
}
static_assert(std::apply([](auto... rows) { return (checkSteps<decltype(rows)>() && ...); },
                         operator_table::Rows{}));

// The rows' operands tell a wrong step from a right one: a sum that drops a
// part of b or swaps b's parts, or that drops d, disagrees with its hand.
template <typename Row, void (*wrongStep)(Complex&)>
struct WrongStep : Row {
  static constexpr void step(Complex& c) { wrongStep(c); }
};
constexpr void dropsBsReal(Complex& c) { c = Complex(c.real, c.imag + operator_table::kW.imag); }
constexpr void dropsBsImag(Complex& c) { c = Complex(c.real + operator_table::kW.real, c.imag); }
constexpr void swapsBsParts(Complex& c) {
  c = Complex(c.real + operator_table::kW.imag, c.imag + operator_table::kW.real);
}
constexpr void dropsD(Complex& /*c*/) {}
static_assert(!stepsAgreeWithTheHand<WrongStep<operator_table::AddValue, dropsBsReal>>() &&
                  !stepsAgreeWithTheHand<WrongStep<operator_table::AddValue, dropsBsImag>>() &&
                  !stepsAgreeWithTheHand<WrongStep<operator_table::AddValue, swapsBsParts>>() &&
                  !stepsAgreeWithTheHand<WrongStep<operator_table::ValuePlusDouble, dropsD>>(),
              "the operator table's operands tell a step that drops or swaps a part from its hand");

constexpr bool parts(Complex c, double real, double imag) {
  return c.real == real && c.imag == imag;
}

// d - c negates the imaginary part, and negation flips the sign bit of NaN
// too. A product with -1.0 or a difference from -0.0 would hand the NaN back
// unchanged; at run time g++ folds either into the same negation even at -O0,
// but constant evaluation keeps the arithmetic as written (clang++ refuses
// it), so the difference shows here.
static_assert((std::bit_cast<std::uint64_t>((4.0 - Complex(2.0, kNaN)).imag) >> 63U) == 1U,
              "4.0 - Complex(2.0, NaN) flips the sign bit of the NaN");

// Worked out by the compiler, so constexpr arithmetic stays possible. Every
// operator, called from outside its namespace.
static_assert(parts(2.0 + Complex(2.0, 4.0), 4.0, 4.0), "2.0 + (2, 4) is (4, 4) at compile time");
static_assert(parts(Complex(2.0, 4.0) + 2.0, 4.0, 4.0), "(2, 4) + 2.0 is (4, 4) at compile time");
static_assert(parts(4.0 - Complex(2.0, 2.0), 2.0, -2.0), "4.0 - (2, 2) is (2, -2) at compile time");
static_assert(parts(Complex(2.0, 2.0) - 4.0, -2.0, 2.0), "(2, 2) - 4.0 is (-2, 2) at compile time");
static_assert(parts(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0),
              "(1, 2) + (3, -5) is (4, -3) at compile time");
static_assert(parts(Complex(1.0, 2.0) - Complex(3.0, -5.0), -2.0, 7.0),
              "(1, 2) - (3, -5) is (-2, 7) at compile time");
static_assert(
    [] {
      Complex c1(2.0, 2.0);
      const Complex c3 = 4.0 - c1--;
      return parts(c3, 2.0, -2.0) && parts(c1, 1.0, 1.0);
    }(),
    "the script's 4.0 - c1-- is (2, -2) and leaves c1 at (1, 1)");
static_assert(
    [] {
      Complex c(2.0, 2.0);
      const Complex old = c++;
      ++(++c);
      --c;
      return parts(old, 2.0, 2.0) && parts(c, 4.0, 4.0);
    }(),
    "c++ yields the old value, and ++(++c) adds 2");

// Construction and copying cannot throw, nor can the operators (their
// table rows name them noexcept). Never called: the checks are made when it
// compiles, and noexcept does not evaluate its operand.
[[maybe_unused]] void constructionIsNoexcept(Complex a, double d) {
  static_assert(noexcept(Complex(d, d)), "Complex(d, d) is noexcept");
  static_assert(noexcept(Complex(a)), "Complex(a) is noexcept");
}

// The same double: NaN matches any NaN, and zeros must agree on their sign.
bool same(double actual, double expected) {
  if (std::isnan(actual) || std::isnan(expected)) {
    return std::isnan(actual) && std::isnan(expected);
  }
  return actual == expected && std::signbit(actual) == std::signbit(expected);
}

::testing::AssertionResult hasParts(Complex c, double real, double imag) {
  if (same(c.real, real) && same(c.imag, imag)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << c.real << ", " << c.imag << "), expected (" << real << ", " << imag << ")";
}

// An expected result as two literal doubles, so that no expectation goes
// through the constructor under test.
struct Parts {
  double real;
  double imag;
};

::testing::AssertionResult hasParts(Complex c, Parts expected) {
  return hasParts(c, expected.real, expected.imag);
}

// The table of cases run through the operators, in this program, which has
// GoogleTest already.
#include "complex_cases_tests.inc"

TEST(Complex, ConstructsFromPartsAndCopiesThem) {
  const Complex c(-1.5, -0.0);
  EXPECT_TRUE(hasParts(c, -1.5, -0.0));

  const Complex copy = c;
  EXPECT_TRUE(hasParts(copy, -1.5, -0.0));

  Complex assigned(kNaN, kInf);
  EXPECT_TRUE(hasParts(assigned, kNaN, kInf));
  assigned = c;
  EXPECT_TRUE(hasParts(assigned, -1.5, -0.0));
}

// Each result is written out, worked out from IEEE 754 rules and checked
// with Python's float, never with the arithmetic under test; a NaN result
// matches any NaN.
struct BinaryCase {
  const char* name;
  Complex a;
  Complex b;
  double d;
  Parts sum;         // a + b
  Parts difference;  // a - b
  Parts reversed;    // b - a
  Parts cPlusD;      // a + d
  Parts cMinusD;     // a - d
  Parts dPlusC;      // d + a
  Parts dMinusC;     // d - a
};

constexpr auto kBinaryCases = std::to_array<BinaryCase>({
    {"small integers",
     {2.0, 2.0},
     {2.0, 4.0},
     4.0,
     {4.0, 6.0},
     {0.0, -2.0},
     {0.0, 2.0},
     {6.0, 2.0},
     {-2.0, 2.0},
     {6.0, 2.0},
     {2.0, -2.0}},
    {"mixed signs",
     {-1.5, 0.25},
     {3.0, -7.0},
     -2.0,
     {1.5, -6.75},
     {-4.5, 7.25},
     {4.5, -7.25},
     {-3.5, 0.25},
     {0.5, 0.25},
     {-3.5, 0.25},
     {-0.5, -0.25}},
    {"inexact sums",
     {0.1, 0.2},
     {0.2, 0.1},
     0.3,
     {0.30000000000000004, 0.30000000000000004},
     {-0.1, 0.1},
     {0.1, -0.1},
     {0.4, 0.2},
     {-0.19999999999999998, 0.2},
     {0.4, 0.2},
     {0.19999999999999998, -0.2}},
    {"positive zeros",
     {0.0, 0.0},
     {0.0, 0.0},
     0.0,
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, 0.0},
     {0.0, -0.0}},
    {"negative zeros",
     {-0.0, -0.0},
     {-0.0, -0.0},
     -0.0,
     {-0.0, -0.0},
     {0.0, 0.0},
     {0.0, 0.0},
     {-0.0, -0.0},
     {0.0, -0.0},
     {-0.0, -0.0},
     {0.0, 0.0}},
    {"overflow",
     {1e308, -1e308},
     {1e308, 1e308},
     1e308,
     {kInf, 0.0},
     {0.0, -kInf},
     {0.0, kInf},
     {kInf, -1e308},
     {0.0, -1e308},
     {kInf, -1e308},
     {0.0, 1e308}},
    {"infinities",
     {kInf, -kInf},
     {kInf, kInf},
     kInf,
     {kInf, kNaN},
     {kNaN, -kInf},
     {kNaN, kInf},
     {kInf, -kInf},
     {kNaN, -kInf},
     {kInf, -kInf},
     {kNaN, kInf}},
    {"NaN",
     {kNaN, 1.0},
     {2.0, kNaN},
     kNaN,
     {kNaN, kNaN},
     {kNaN, kNaN},
     {kNaN, kNaN},
     {kNaN, 1.0},
     {kNaN, 1.0},
     {kNaN, 1.0},
     {kNaN, -1.0}},
});

TEST(Complex, ArithmeticWithAnotherValue) {
  for (const auto& row : kBinaryCases) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(hasParts(row.a + row.b, row.sum)) << "a + b";
    EXPECT_TRUE(hasParts(row.a - row.b, row.difference)) << "a - b";
    EXPECT_TRUE(hasParts(row.b - row.a, row.reversed)) << "b - a";
  }
}

TEST(Complex, ArithmeticWithADouble) {
  for (const auto& row : kBinaryCases) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(hasParts(row.a + row.d, row.cPlusD)) << "c + d";
    EXPECT_TRUE(hasParts(row.a - row.d, row.cMinusD)) << "c - d";
    EXPECT_TRUE(hasParts(row.d + row.a, row.dPlusC)) << "d + c";
    EXPECT_TRUE(hasParts(row.d - row.a, row.dMinusC)) << "d - c";
  }
}

// Results worked out by hand from IEEE 754 rules and checked with Python's
// float, never by the arithmetic under test. The "tie" rows sit just past a
// rounding boundary: 1.0 + 0x1.002p-53 is 1 + 2^-53 + 2^-64, nearer to the
// next double up. Rounded first to 64 bits (x87) it lands on the tie and then
// rounds to even, giving 1.0.
struct ValueLiteralCase {
  const char* name;
  Complex a;
  Complex b;
  Parts sum;         // a + b
  Parts difference;  // a - b
};

constexpr auto kValueLiteralCases = std::to_array<ValueLiteralCase>({
    {"tie",
     {1.0, 1.0},
     {0x1.002p-53, -0x1.002p-54},
     {0x1.0000000000001p+0, 0x1.fffffffffffffp-1},
     {0x1.fffffffffffffp-1, 1.0}},
    {"tie, mirrored",
     {1.0, 1.0},
     {-0x1.002p-53, 0x1.002p-54},
     {0x1.fffffffffffffp-1, 1.0},
     {0x1.0000000000001p+0, 0x1.fffffffffffffp-1}},
    {"inexact",
     {0.1, 0.2},
     {0.2, 0.1},
     {0x1.3333333333334p-2, 0x1.3333333333334p-2},
     {-0x1.999999999999ap-4, 0x1.999999999999ap-4}},
    {"overflow", {kMax, -kMax}, {kMax, kMax}, {kInf, 0.0}, {0.0, -kInf}},
    {"infinities", {kInf, -kInf}, {kInf, kInf}, {kInf, kNaN}, {kNaN, -kInf}},
    {"negative zeros", {-0.0, 0.0}, {-0.0, -0.0}, {-0.0, 0.0}, {0.0, 0.0}},
    {"mixed zeros", {-0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {-0.0, 0.0}},
    {"subnormals",
     {kTrueMin, kMin},
     {kTrueMin, -kTrueMin},
     {0x1p-1073, 0x0.fffffffffffffp-1022},
     {0.0, 0x1.0000000000001p-1022}},
    {"NaN", {kNaN, 1.0}, {2.0, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}},
});

struct DoubleLiteralCase {
  const char* name;
  Complex c;
  double d;
  Parts cPlusD;
  Parts cMinusD;
  Parts dPlusC;
  Parts dMinusC;
};

constexpr auto kDoubleLiteralCases = std::to_array<DoubleLiteralCase>({
    {"tie, d positive",
     {1.0, 5.0},
     0x1.002p-53,
     {0x1.0000000000001p+0, 5.0},
     {0x1.fffffffffffffp-1, 5.0},
     {0x1.0000000000001p+0, 5.0},
     {-0x1.fffffffffffffp-1, -5.0}},
    {"tie, d negative",
     {1.0, 0.0},
     -0x1.002p-53,
     {0x1.fffffffffffffp-1, 0.0},
     {0x1.0000000000001p+0, 0.0},
     {0x1.fffffffffffffp-1, 0.0},
     {-0x1.0000000000001p+0, -0.0}},
    {"overflow", {kMax, 1.0}, kMax, {kInf, 1.0}, {0.0, 1.0}, {kInf, 1.0}, {0.0, -1.0}},
    {"infinities", {kInf, -kInf}, kInf, {kInf, -kInf}, {kNaN, -kInf}, {kInf, -kInf}, {kNaN, kInf}},
    {"negative zeros", {-0.0, 0.0}, -0.0, {-0.0, 0.0}, {0.0, 0.0}, {-0.0, 0.0}, {0.0, -0.0}},
    {"positive zeros", {0.0, -0.0}, 0.0, {0.0, -0.0}, {0.0, -0.0}, {0.0, -0.0}, {0.0, 0.0}},
    {"NaN", {1.0, 2.0}, kNaN, {kNaN, 2.0}, {kNaN, 2.0}, {kNaN, 2.0}, {kNaN, -2.0}},
});

// Hides a value from the optimizer, so that the sums below are made at run
// time by the target's arithmetic, not folded by the compiler.
double opaque(double value) {
  const volatile double hidden = value;
  return hidden;
}

Complex opaque(Complex value) { return {opaque(value.real), opaque(value.imag)}; }

TEST(Complex, ArithmeticGivesTheIEEEDoubleResults) {
  for (const auto& row : kValueLiteralCases) {
    SCOPED_TRACE(row.name);
    const Complex a = opaque(row.a);
    const Complex b = opaque(row.b);
    EXPECT_TRUE(hasParts(a + b, row.sum)) << "a + b";
    EXPECT_TRUE(hasParts(a - b, row.difference)) << "a - b";
  }
  for (const auto& row : kDoubleLiteralCases) {
    SCOPED_TRACE(row.name);
    const Complex c = opaque(row.c);
    const double d = opaque(row.d);
    EXPECT_TRUE(hasParts(c + d, row.cPlusD)) << "c + d";
    EXPECT_TRUE(hasParts(c - d, row.cMinusD)) << "c - d";
    EXPECT_TRUE(hasParts(d + c, row.dPlusC)) << "d + c";
    EXPECT_TRUE(hasParts(d - c, row.dMinusC)) << "d - c";
  }
  // inf - inf and the like are NaN, whatever NaN the platform makes.
  EXPECT_TRUE(std::isnan((opaque(Complex(kInf, 0.0)) - opaque(Complex(kInf, 0.0))).real));
}

TEST(Complex, ArithmeticAtRunTimeMatchesCompileTime) {
  constexpr Complex a(1.0, 1.0);
  constexpr Complex b(0x1.002p-53, -0x1.002p-54);
  constexpr Complex folded = a + b;
  static_assert(folded.real == 0x1.0000000000001p+0 && folded.imag == 0x1.fffffffffffffp-1);
  EXPECT_TRUE(hasParts(opaque(a) + opaque(b), folded.real, folded.imag));
}

// The operators only add and subtract, so nothing of their own is fused. A
// caller's product that meets their sum is fused or not as the caller's
// contraction setting says: g++ (-ffp-contract=fast by default) fuses it into
// one rounding when it optimises for a target with FMA, clang++ only within
// one expression as written, so never across the inlined operator.
TEST(Complex, CallersProductMeetsTheSumUnderTheCallersContraction) {
  const Complex sum = Complex(opaque(0.1) * opaque(10.0), 0.0) + opaque(Complex(-1.0, 0.0));
#if defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__) && defined(__FP_FAST_FMA)
  EXPECT_EQ(sum.real, 0x1p-54) << "fused: the exact 0.1 * 10.0, less 1";
#else
  EXPECT_EQ(sum.real, 0.0) << "0.1 * 10.0 rounds to 1, less 1";
#endif
}

TEST(Complex, IncrementAndDecrementRoundAsDoublesDo) {
  struct Case {
    Complex start;
    Parts incremented;
    Parts decremented;
  };
  // 2^53 + 1 is a tie that rounds to even, back to 2^53; -1 + 1 is +0.0.
  const auto cases = std::to_array<Case>({
      {{0x1p53, -0x1p53}, {0x1p53, -0x1.fffffffffffffp+52}, {0x1.fffffffffffffp+52, -0x1p53}},
      {{-1.0, 1.0}, {0.0, 2.0}, {-2.0, 0.0}},
      {{kInf, -kInf}, {kInf, -kInf}, {kInf, -kInf}},
  });
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << row.start.real << ", " << row.start.imag << ")");
    Complex up = opaque(row.start);
    ++up;
    EXPECT_TRUE(hasParts(up, row.incremented));
    Complex down = opaque(row.start);
    --down;
    EXPECT_TRUE(hasParts(down, row.decremented));
  }
}

TEST(Complex, SubtractFromDoubleFlipsOnlyTheImaginarySign) {
  EXPECT_TRUE(hasParts(4.0 - Complex(2.0, 2.0), 2.0, -2.0));
  EXPECT_TRUE(hasParts(Complex(2.0, 2.0) - 4.0, -2.0, 2.0));
  // A zero imaginary part comes out as negative zero, not as 0.0 - 0.0.
  EXPECT_TRUE(hasParts(4.0 - Complex(2.0, 0.0), 2.0, -0.0));
  EXPECT_TRUE(hasParts(4.0 - Complex(2.0, -0.0), 2.0, 0.0));
}

TEST(Complex, TwoOperandOperatorsLeaveTheirOperandsAlone) {
  for (const auto& row : kBinaryCases) {
    SCOPED_TRACE(row.name);
    // Not const: an operator that took an operand by reference could change it.
    Complex a = row.a;  // NOLINT(misc-const-correctness)
    Complex b = row.b;  // NOLINT(misc-const-correctness)
    double d = row.d;   // NOLINT(misc-const-correctness)
    [[maybe_unused]] const std::array results{a + b, a - b, a + d, a - d, d + a, d - a};
    EXPECT_TRUE(hasParts(a, row.a.real, row.a.imag));
    EXPECT_TRUE(hasParts(b, row.b.real, row.b.imag));
    EXPECT_TRUE(same(d, row.d));
  }
}

// At 1e16 an added 1.0 is lost to rounding, as it is on plain doubles. The
// results are written out, as above.
struct StepCase {
  Complex start;
  Parts incremented;
  Parts decremented;
};

constexpr auto kStepCases = std::to_array<StepCase>({
    {{2.0, 2.0}, {3.0, 3.0}, {1.0, 1.0}},
    {{0.0, 0.0}, {1.0, 1.0}, {-1.0, -1.0}},
    {{-1.0, -0.5}, {0.0, 0.5}, {-2.0, -1.5}},
    {{0.5, -1.0}, {1.5, 0.0}, {-0.5, -2.0}},
    {{1e16, -1e16}, {1e16, -1e16}, {1e16, -1e16}},
    {{kInf, kNaN}, {kInf, kNaN}, {kInf, kNaN}},
});

TEST(Complex, PrefixIncrementAndDecrementChangeBothPartsAndYieldTheOperand) {
  for (const auto& row : kStepCases) {
    SCOPED_TRACE(::testing::Message() << "(" << row.start.real << ", " << row.start.imag << ")");
    Complex up = row.start;
    const Complex& incremented = ++up;
    EXPECT_EQ(&incremented, &up);
    EXPECT_TRUE(hasParts(up, row.incremented));

    Complex down = row.start;
    const Complex& decremented = --down;
    EXPECT_EQ(&decremented, &down);
    EXPECT_TRUE(hasParts(down, row.decremented));
  }
}

TEST(Complex, PostfixIncrementAndDecrementYieldTheOldValue) {
  for (const auto& row : kStepCases) {
    SCOPED_TRACE(::testing::Message() << "(" << row.start.real << ", " << row.start.imag << ")");
    Complex up = row.start;
    EXPECT_TRUE(hasParts(up++, row.start.real, row.start.imag));
    EXPECT_TRUE(hasParts(up, row.incremented));

    Complex down = row.start;
    EXPECT_TRUE(hasParts(down--, row.start.real, row.start.imag));
    EXPECT_TRUE(hasParts(down, row.decremented));
  }
}

TEST(Complex, PrefixResultsChainOnTheSameObject) {
  Complex c(0.0, 0.0);
  ++(++c);
  EXPECT_TRUE(hasParts(c, 2.0, 2.0));
  --(--(--c));
  EXPECT_TRUE(hasParts(c, -1.0, -1.0));
}

std::string displayed(Complex c) {
  const CoutCapture capture;
  c.display();
  return capture.text();
}

struct DisplayCase {
  Complex value;
  const char* text;
};

constexpr auto kDisplayCases = std::to_array<DisplayCase>({
    {{4.0, 4.0}, "4+4i"},
    {{2.0, -2.0}, "2-2i"},
    {{4.0, 0.0}, "4+0i"},
    {{-1.5, 2.0}, "-1.5+2i"},
    {{1.0 / 3.0, -2.0 / 3.0}, "0.333333-0.666667i"},
    {{100.0, 0.125}, "100+0.125i"},
    // Sign text: -0.0 >= 0.0 holds, NaN compares false.
    {{4.0, -0.0}, "4+-0i"},
    {{-0.0, 0.0}, "-0+0i"},
    {{1.0, kNaN}, "1nani"},
    {{1.0, -kNaN}, "1-nani"},
    {{kNaN, 1.0}, "nan+1i"},
    {{0.0, -1e-300}, "0-1e-300i"},
    {{kInf, -kInf}, "inf-infi"},
    {{-kInf, kInf}, "-inf+infi"},
    // Fixed notation up to six digits before the point, exponent from 1e6.
    {{123456.0, 999999.0}, "123456+999999i"},
    {{999999.4, 999999.5}, "999999+1e+06i"},
    {{1e6, -1e6}, "1e+06-1e+06i"},
    {{1234567.0, 1e100}, "1.23457e+06+1e+100i"},
    // Fixed notation down to 1e-4, exponent below it.
    {{0.0001, -0.000123456789}, "0.0001-0.000123457i"},
    {{0.00001, 0.000099999}, "1e-05+9.9999e-05i"},
    // The longest texts, and NaN's sign bit spelled the same everywhere.
    {{-kMax, -kTrueMin}, "-1.79769e+308-4.94066e-324i"},
    {{-kMin, kMax}, "-2.22507e-308+1.79769e+308i"},
    {{-0.000123456789, -123456.0}, "-0.000123457-123456i"},
    {{-kNaN, 0.0}, "-nan+0i"},
    {{-kNaN, -kNaN}, "-nan-nani"},
    {{kNaN, kNaN}, "nannani"},
    {{-kInf, -kNaN}, "-inf-nani"},
});

TEST(Complex, DisplayForm) {
  for (const auto& row : kDisplayCases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(displayed(row.value), row.text);
  }
}

// Negation flips the sign bit of every double, NaN included, here in the
// target's own arithmetic (the static_assert above holds the constant form).
TEST(Complex, SubtractFromDoubleFlipsTheSignBitOfANaN) {
  const Complex flipped = opaque(4.0) - opaque(Complex(2.0, kNaN));
  EXPECT_TRUE(std::signbit(flipped.imag));
  EXPECT_EQ(displayed(flipped), "2-nani");

  const Complex back = opaque(4.0) - opaque(Complex(2.0, -kNaN));
  EXPECT_FALSE(std::signbit(back.imag));
  EXPECT_EQ(displayed(back), "2nani");
}

// A stream that has already failed gets no text and keeps its error: display
// neither clears the caller's state nor looks at it first.
TEST(Complex, DisplayOnAFailedStreamWritesNothingAndKeepsTheError) {
  for (const std::ios_base::iostate state : {std::ios_base::failbit, std::ios_base::badbit}) {
    SCOPED_TRACE(state == std::ios_base::badbit ? "badbit" : "failbit");
    const CoutCapture capture;
    std::cout.setstate(state);
    Complex(1.0, 2.0).display();
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(std::cout.rdstate() & state, state);
  }
#if defined(__GLIBCXX__)
  // libstdc++'s sentry adds failbit to a bad stream, as the standard allows,
  // and so throws where the caller asked for exceptions on failbit.
  const CoutCapture capture;
  std::cout.setstate(std::ios_base::badbit);
  std::cout.exceptions(std::ios_base::failbit);
  EXPECT_THROW(Complex(1.0, 2.0).display(), std::ios_base::failure);
  EXPECT_EQ(capture.text(), "");
#endif
}

TEST(Complex, DisplayWritesNoLineEnd) {
  const CoutCapture capture;
  Complex(4.0, 4.0).display();
  Complex(2.0, -2.0).display();
  EXPECT_EQ(capture.text(), "4+4i2-2i");
}

// A caller's locale with a comma for the point and dots grouping thousands,
// under which formatted output of 12345.5 reads "12.345,5".
class CommaPoint : public std::numpunct<char> {
 public:
  using std::numpunct<char>::numpunct;

 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

std::locale commaLocale() {
  static CommaPoint facet(1);  // one reference held here, so no locale deletes it
  return {std::locale::classic(), &facet};
}

struct StreamState {
  const char* name;
  std::ios_base::fmtflags flags;
  std::streamsize precision;
  std::streamsize width;
  char fill;
  bool commaLocale;
};

constexpr auto kCallerStates = std::to_array<StreamState>({
    {"fixed", std::ios_base::fixed | std::ios_base::showpoint, 10, 12, '0', true},
    {"scientific", std::ios_base::scientific | std::ios_base::showpos | std::ios_base::uppercase, 2,
     30, '*', true},
    {"hexfloat", std::ios_base::fixed | std::ios_base::scientific | std::ios_base::left, 0, 3, '#',
     true},
    {"locale only", std::ios_base::dec, 6, 0, ' ', true},
    {"precision only", std::ios_base::dec, 2, 0, ' ', false},
});

TEST(Complex, DisplayIgnoresAndKeepsTheCallersStreamStateAndLocale) {
  for (const auto& state : kCallerStates) {
    SCOPED_TRACE(state.name);
    const CoutCapture capture;
    const std::locale locale = state.commaLocale ? commaLocale() : std::locale::classic();
    std::cout.imbue(locale);
    std::cout.flags(state.flags);
    std::cout.precision(state.precision);
    std::cout.width(state.width);
    std::cout.fill(state.fill);

    Complex(2.5, -1.0 / 3.0).display();
    Complex(12345.5, -0.25).display();
    Complex(-9876543.0, 1e-7).display();

    EXPECT_EQ(capture.text(), "2.5-0.333333i12345.5-0.25i-9.87654e+06+1e-07i");
    EXPECT_EQ(std::cout.flags(), state.flags);
    EXPECT_EQ(std::cout.precision(), state.precision);
    EXPECT_EQ(std::cout.width(), state.width);
    EXPECT_EQ(std::cout.fill(), state.fill);
    EXPECT_TRUE(std::cout.getloc() == locale);
  }
}

// Another thread may read std::cout's format state while display runs; it
// must never see it change, not even for a moment.
TEST(Complex, DisplayNeverChangesTheStreamStateAnotherThreadSees) {
  const CoutCapture capture;
  std::cout.flags(std::ios_base::scientific | std::ios_base::uppercase);
  std::cout.precision(2);
  std::cout.fill('*');
  const std::ios_base::fmtflags flags = std::cout.flags();

  constexpr std::size_t kDisplays = 2000;
  std::atomic<bool> watching{false};
  std::atomic<bool> done{false};
  long looks = 0;
  long changes = 0;
  std::thread watcher([&] {
    watching = true;
    while (!done) {
      ++looks;
      if (std::cout.flags() != flags || std::cout.precision() != 2 || std::cout.fill() != '*') {
        ++changes;
      }
    }
  });
  while (!watching) {
    std::this_thread::yield();
  }
  for (std::size_t n = 0; n < kDisplays; ++n) {
    Complex(-9876543.0, 1e-7).display();
  }
  done = true;
  watcher.join();

  EXPECT_EQ(changes, 0) << "in " << looks << " looks";
  EXPECT_GT(looks, 0);
  EXPECT_EQ(capture.text().size(), kDisplays * std::string_view("-9.87654e+06+1e-07i").size());
}

// A buffer that takes nothing, so every write to it fails.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type /*ch*/) override { return traits_type::eof(); }
};

TEST(Complex, DisplaySetsTheErrorStateWhenAWriteFails) {
  RefusingBuffer refusing;
  const CoutCapture capture;
  std::cout.rdbuf(&refusing);

  Complex(1.0, 2.0).display();

  EXPECT_TRUE(std::cout.bad());
}

TEST(Complex, DisplayKeepsTheCallersStreamStateWhenAWriteThrows) {
  RefusingBuffer refusing;
  const CoutCapture capture;
  std::cout.rdbuf(&refusing);
  std::cout.precision(3);
  std::cout.flags(std::ios_base::scientific);
  std::cout.exceptions(std::ios_base::badbit);

  EXPECT_THROW(Complex(1.0, 2.0).display(), std::ios_base::failure);

  EXPECT_EQ(std::cout.precision(), 3);
  EXPECT_EQ(std::cout.flags(), std::ios_base::scientific);
}

// Two threads display at once through the real std::cout. Each display must
// arrive whole: display's buffer is its own call's, never shared, and its one
// write reaches C's stdio as one call under its lock while the standard
// streams are synchronized (libstdc++ and libc++; the standard does not say).
TEST(Complex, DisplayFromTwoThreadsAtOnceKeepsEachTextWhole) {
  constexpr int kEach = 5000;
  constexpr std::string_view kFirst = "1+1";
  constexpr std::string_view kSecond = "-22.5-0.125";
  std::string text;
  {
    StdoutToFile redirected;
    ASSERT_TRUE(redirected.ready());
    const auto show = [](Complex value) {
      for (int n = 0; n < kEach; ++n) {
        value.display();
      }
    };
    std::thread first(show, Complex(1.0, 1.0));
    std::thread second(show, Complex(-22.5, -0.125));
    first.join();
    second.join();
    text = redirected.finish();
  }

  // Every text ends in the only "i" it holds.
  int firsts = 0;
  int seconds = 0;
  int others = 0;
  std::string_view rest(text);
  for (std::size_t end = rest.find('i'); end != std::string_view::npos; end = rest.find('i')) {
    const std::string_view piece = rest.substr(0, end);
    if (piece == kFirst) {
      ++firsts;
    } else if (piece == kSecond) {
      ++seconds;
    } else if (++others <= 5) {
      ADD_FAILURE() << "a text broken up: " << piece;
    }
    rest.remove_prefix(end + 1);
  }
  EXPECT_EQ(rest, "");
  EXPECT_EQ(firsts, kEach);
  EXPECT_EQ(seconds, kEach);
  EXPECT_EQ(others, 0);
}

}  // namespace
