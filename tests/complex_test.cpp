#include "Complex.h"

#include <array>
#include <cmath>
#include <ios>
#include <iostream>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The type is a plain pair of doubles, copied bit for bit.
static_assert(std::is_trivially_copyable_v<Complex>);
static_assert(std::is_standard_layout_v<Complex>);
static_assert(sizeof(Complex) == 2 * sizeof(double));
static_assert(!std::is_convertible_v<double, Complex>);

// Prefix forms yield the operand itself, postfix forms a copy of its old value.
static_assert(std::is_same_v<decltype(++std::declval<Complex&>()), Complex&>);
static_assert(std::is_same_v<decltype(--std::declval<Complex&>()), Complex&>);
static_assert(std::is_same_v<decltype(std::declval<Complex&>()++), Complex>);
static_assert(std::is_same_v<decltype(std::declval<Complex&>()--), Complex>);

// The operators are the whole arithmetic interface: nothing else compiles.
template <typename T>
concept Multiplies = requires(T a, T b) {
  {a * b};
};
template <typename T>
concept Negates = requires(T a) {
  {-a};
};
template <typename T>
concept AddAssigns = requires(T a, T b) {
  {a += b};
};
template <typename T>
concept Compares = requires(T a, T b) {
  {a == b};
};
template <typename T>
concept Inserts = requires(T a, std::ostream& out) {
  {out << a};
};
// double has them all, so a slip in a concept cannot make the checks pass.
static_assert(Multiplies<double> && Negates<double> && AddAssigns<double>);
static_assert(Compares<double> && Inserts<double>);
static_assert(!Multiplies<Complex> && !Negates<Complex> && !AddAssigns<Complex>);
static_assert(!Compares<Complex> && !Inserts<Complex>);

constexpr bool parts(Complex c, double real, double imag) {
  return c.real == real && c.imag == imag;
}

// Worked out by the compiler, so constexpr arithmetic stays possible.
static_assert(parts(2.0 + Complex(2.0, 4.0), 4.0, 4.0));
static_assert(parts(Complex(2.0, 4.0) + 2.0, 4.0, 4.0));
static_assert(parts(4.0 - Complex(2.0, 2.0), 2.0, -2.0));
static_assert(parts(Complex(2.0, 2.0) - 4.0, -2.0, 2.0));
static_assert([] {
  Complex c1(2.0, 2.0);
  const Complex c3 = 4.0 - c1--;
  return parts(c3, 2.0, -2.0) && parts(c1, 1.0, 1.0);
}());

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

::testing::AssertionResult hasParts(Complex c, Complex expected) {
  return hasParts(c, expected.real, expected.imag);
}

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

struct BinaryCase {
  const char* name;
  Complex a;
  Complex b;
  double d;
};

constexpr auto kBinaryCases = std::to_array<BinaryCase>({
    {"small integers", {2.0, 2.0}, {2.0, 4.0}, 4.0},
    {"mixed signs", {-1.5, 0.25}, {3.0, -7.0}, -2.0},
    {"inexact sums", {0.1, 0.2}, {0.2, 0.1}, 0.3},
    {"positive zeros", {0.0, 0.0}, {0.0, 0.0}, 0.0},
    {"negative zeros", {-0.0, -0.0}, {-0.0, -0.0}, -0.0},
    {"overflow", {1e308, -1e308}, {1e308, 1e308}, 1e308},
    {"infinities", {kInf, -kInf}, {kInf, kInf}, kInf},
    {"NaN", {kNaN, 1.0}, {2.0, kNaN}, kNaN},
});

TEST(Complex, ArithmeticWithAnotherValue) {
  for (const auto& row : kBinaryCases) {
    SCOPED_TRACE(row.name);
    const Complex a = row.a;
    const Complex b = row.b;
    EXPECT_TRUE(hasParts(a + b, a.real + b.real, a.imag + b.imag)) << "a + b";
    EXPECT_TRUE(hasParts(a - b, a.real - b.real, a.imag - b.imag)) << "a - b";
    EXPECT_TRUE(hasParts(b - a, b.real - a.real, b.imag - a.imag)) << "b - a";
  }
}

TEST(Complex, ArithmeticWithADouble) {
  for (const auto& row : kBinaryCases) {
    SCOPED_TRACE(row.name);
    const Complex c = row.a;
    const double d = row.d;
    EXPECT_TRUE(hasParts(c + d, c.real + d, c.imag)) << "c + d";
    EXPECT_TRUE(hasParts(c - d, c.real - d, c.imag)) << "c - d";
    EXPECT_TRUE(hasParts(d + c, d + c.real, c.imag)) << "d + c";
    EXPECT_TRUE(hasParts(d - c, d - c.real, -c.imag)) << "d - c";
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
    Complex a = row.a;
    Complex b = row.b;
    double d = row.d;
    [[maybe_unused]] const std::array results{a + b, a - b, a + d, a - d, d + a, d - a};
    EXPECT_TRUE(hasParts(a, row.a));
    EXPECT_TRUE(hasParts(b, row.b));
    EXPECT_TRUE(same(d, row.d));
  }
}

// At 1e16 an added 1.0 is lost to rounding, as it is on plain doubles.
constexpr auto kStepCases = std::to_array<Complex>({
    {2.0, 2.0},
    {0.0, 0.0},
    {-1.0, -0.5},
    {0.5, -1.0},
    {1e16, -1e16},
    {kInf, kNaN},
});

TEST(Complex, PrefixIncrementAndDecrementChangeBothPartsAndYieldTheOperand) {
  for (const Complex& start : kStepCases) {
    SCOPED_TRACE(::testing::Message() << "(" << start.real << ", " << start.imag << ")");
    Complex up = start;
    Complex& incremented = ++up;
    EXPECT_EQ(&incremented, &up);
    EXPECT_TRUE(hasParts(up, start.real + 1.0, start.imag + 1.0));

    Complex down = start;
    Complex& decremented = --down;
    EXPECT_EQ(&decremented, &down);
    EXPECT_TRUE(hasParts(down, start.real - 1.0, start.imag - 1.0));
  }
}

TEST(Complex, PostfixIncrementAndDecrementYieldTheOldValue) {
  for (const Complex& start : kStepCases) {
    SCOPED_TRACE(::testing::Message() << "(" << start.real << ", " << start.imag << ")");
    Complex up = start;
    EXPECT_TRUE(hasParts(up++, start));
    EXPECT_TRUE(hasParts(up, start.real + 1.0, start.imag + 1.0));

    Complex down = start;
    EXPECT_TRUE(hasParts(down--, start));
    EXPECT_TRUE(hasParts(down, start.real - 1.0, start.imag - 1.0));
  }
}

TEST(Complex, PrefixResultsChainOnTheSameObject) {
  Complex c(0.0, 0.0);
  ++(++c);
  EXPECT_TRUE(hasParts(c, 2.0, 2.0));
  --(--(--c));
  EXPECT_TRUE(hasParts(c, -1.0, -1.0));
}

// Sends std::cout to a string for its lifetime, then gives back the buffer
// and every piece of format and error state the test may have changed.
class CoutCapture {
 public:
  CoutCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) { saved_.copyfmt(std::cout); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;
  CoutCapture(CoutCapture&&) = delete;
  CoutCapture& operator=(CoutCapture&&) = delete;
  ~CoutCapture() {
    std::cout.exceptions(std::ios_base::goodbit);
    std::cout.rdbuf(previous_);
    std::cout.copyfmt(saved_);
    std::cout.clear();
  }

  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* previous_;
  std::ios saved_{nullptr};
};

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
});

TEST(Complex, DisplayForm) {
  for (const auto& row : kDisplayCases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(displayed(row.value), row.text);
  }
}

TEST(Complex, DisplayWritesNoLineEnd) {
  const CoutCapture capture;
  Complex(4.0, 4.0).display();
  Complex(2.0, -2.0).display();
  EXPECT_EQ(capture.text(), "4+4i2-2i");
}

struct StreamState {
  const char* name;
  std::ios_base::fmtflags flags;
  std::streamsize precision;
  std::streamsize width;
  char fill;
};

constexpr auto kCallerStates = std::to_array<StreamState>({
    {"fixed", std::ios_base::fixed | std::ios_base::showpoint, 10, 12, '0'},
    {"scientific", std::ios_base::scientific | std::ios_base::showpos | std::ios_base::uppercase, 1,
     30, '*'},
    {"hexfloat", std::ios_base::fixed | std::ios_base::scientific | std::ios_base::left, 0, 3, '#'},
    {"precision only", std::ios_base::dec, 2, 0, ' '},
});

TEST(Complex, DisplayIgnoresAndKeepsTheCallersStreamState) {
  for (const auto& state : kCallerStates) {
    SCOPED_TRACE(state.name);
    const CoutCapture capture;
    std::cout.flags(state.flags);
    std::cout.precision(state.precision);
    std::cout.width(state.width);
    std::cout.fill(state.fill);

    Complex(2.5, -1.0 / 3.0).display();

    EXPECT_EQ(capture.text(), "2.5-0.333333i");
    EXPECT_EQ(std::cout.flags(), state.flags);
    EXPECT_EQ(std::cout.precision(), state.precision);
    EXPECT_EQ(std::cout.width(), state.width);
    EXPECT_EQ(std::cout.fill(), state.fill);
  }
}

// A buffer that takes nothing, so every write to it fails.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type /*ch*/) override { return traits_type::eof(); }
};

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

}  // namespace
