// SPDX-License-Identifier: MIT
//
// A worked answer to the third exercise in docs/exercises.md: out << c, for
// any output stream, with display's text, from a file of its own that adds
// it to namespace complex_demo.
//
// It must be a free function: its left operand is the stream, and a member
// of Complex could only be called as c << out. It returns the stream, so
// that out << a << ' ' << b chains. The text is display's: each part in the
// C locale's %.*g form with Complex::displayDigits digits (std::to_chars's
// general form, with NaN and the infinities spelled here, as display spells
// them), "+" before an imaginary part that is >= 0.0, then "i". Like
// display it writes the text in one unformatted write, so the stream's
// width, fill and locale change nothing, and, as every inserter does, it
// sets the width back to 0. An inserter that honoured the width would be a
// choice to make, and to test.
#ifndef COMPLEX_DEMO_ANSWERS_STREAM_INSERTION_H
#define COMPLEX_DEMO_ANSWERS_STREAM_INSERTION_H

#include <complex-demo/Complex.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <ostream>
#include <span>
#include <string_view>

namespace complex_demo {

namespace answer_detail {

// Writes text at the front of rest, the free end of the buffer, which has
// room for it, and takes what it wrote off rest.
inline void putText(std::span<char>& rest, std::string_view text) {
  std::ranges::copy(text, rest.first(text.size()).begin());
  rest = rest.subspan(text.size());
}

inline void putPart(std::span<char>& rest, double value) {
  if (std::isnan(value)) {
    putText(rest, std::signbit(value) ? "-nan" : "nan");
  } else if (std::isinf(value)) {
    putText(rest, value < 0.0 ? "-inf" : "inf");
  } else {
    const std::to_chars_result result =
        std::to_chars(rest.data(), std::to_address(rest.end()), value, std::chars_format::general,
                      Complex::displayDigits);
    rest = rest.subspan(static_cast<std::size_t>(result.ptr - rest.data()));
  }
}

}  // namespace answer_detail

inline std::ostream& operator<<(std::ostream& out, Complex c) {
  // Each part at its longest: sign, the digits, point, "e", exponent sign
  // and three exponent digits, as in "-1.79769e+308"; then the "i".
  constexpr std::size_t kPart =
      1 + static_cast<std::size_t>(Complex::displayDigits) + 1 + 1 + 1 + 3;
  std::array<char, (2 * kPart) + 1> text{};
  std::span<char> rest(text);
  answer_detail::putPart(rest, c.real);
  if (c.imag >= 0.0) {
    answer_detail::putText(rest, "+");
  }
  answer_detail::putPart(rest, c.imag);
  answer_detail::putText(rest, "i");
  out.write(text.data(), static_cast<std::streamsize>(text.size() - rest.size()));
  out.width(0);
  return out;
}

}  // namespace complex_demo

#endif  // COMPLEX_DEMO_ANSWERS_STREAM_INSERTION_H
