#include "Complex.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <ios>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMin = std::numeric_limits<double>::min();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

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
static_assert(parts(Complex(1.0, 2.0) + Complex(3.0, -5.0), 4.0, -3.0));
static_assert(parts(Complex(1.0, 2.0) - Complex(3.0, -5.0), -2.0, 7.0));
static_assert([] {
  Complex c1(2.0, 2.0);
  const Complex c3 = 4.0 - c1--;
  return parts(c3, 2.0, -2.0) && parts(c1, 1.0, 1.0);
}());
static_assert([] {
  Complex c(2.0, 2.0);
  const Complex old = c++;
  ++(++c);
  --c;
  return parts(old, 2.0, 2.0) && parts(c, 4.0, 4.0);
}());

// None of the ten operators can throw. Never called: the checks are made
// when it compiles, and noexcept does not evaluate its operand.
[[maybe_unused]] void operatorsAreNoexcept(Complex a, double d, Complex& x) {
  static_assert(noexcept(a + a));
  static_assert(noexcept(a - a));
  static_assert(noexcept(a + d));
  static_assert(noexcept(a - d));
  static_assert(noexcept(d + a));
  static_assert(noexcept(d - a));
  static_assert(noexcept(++x));
  static_assert(noexcept(x++));
  static_assert(noexcept(--x));
  static_assert(noexcept(x--));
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
