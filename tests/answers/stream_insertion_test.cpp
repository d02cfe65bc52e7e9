// SPDX-License-Identifier: MIT
// docs/answers/stream_insertion.h: out << c writes display's text, to any
// stream.
#include "stream_insertion.h"

#include <complex-demo/Complex.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include "check.h"
#include "cout_capture.h"

using complex_demo::Complex;

namespace {

// The capture has to exist before display writes to std::cout, and its text is read while it is
// still in scope.
std::string displayed(Complex c) {
  const CoutCapture capture;
  c.display();
  return capture.text();
}

// A new stream for each value starts with default formatting, so nothing carries over from one
// value to the next.
std::string inserted(Complex c) {
  std::ostringstream out;
  out << c;
  return out.str();
}

}  // namespace

int main() {
  Checks check;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  // Signed zeros, infinities, NaNs of both signs and the extremes of double, with 1e6 and 1e-5 to
  // bring in exponent notation.
  const std::array values{
      Complex(4.0, 4.0),      Complex(2.0, -2.0),  Complex(-1.5, 2.0),
      Complex(1e6, -kInf),    Complex(0.0, -0.0),  Complex(-0.0, 0.0),
      Complex(kNaN, 1.0),     Complex(1.0, kNaN),  Complex(std::copysign(kNaN, -1.0), 0.0),
      Complex(-kMax, -kTiny), Complex(1e-5, 1e-4), Complex(123456.5, 0.1),
  };
  // display supplies the expected text, so this loop shows only that the two agree; the literal
  // strings further down pin the text itself. The text also names the case when it fails.
  for (const Complex& c : values) {
    const std::string expected = displayed(c);
    check(inserted(c) == expected, expected);
  }
  std::ostringstream chained;
  chained << Complex(4.0, 4.0) << ' ' << Complex(2.0, -2.0);
  check(chained.str() == "4+4i 2-2i", "out << a << ' ' << b chains");
  // The width changes nothing, and is used up, as by any inserter.
  std::ostringstream padded;
  // Padding to 12 would put eight asterisks beside the four characters of 4+4i. A width left set
  // would instead put eleven beside the bar, which is why the bar follows.
  padded << std::setw(12) << std::setfill('*') << Complex(4.0, 4.0) << "|";
  check(padded.str() == "4+4i|", "the stream's width changes nothing, and is set back to 0");
  return check.result();
}
