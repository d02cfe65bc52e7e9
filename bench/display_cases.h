// SPDX-License-Identifier: MIT
// What display is measured on, shared by the benchmark and the instruction
// count: a spread of values, a buffer that drops what it gets, and the floor,
// the same text made by hand with std::to_chars and written once.
#ifndef COMPLEX_DEMO_BENCH_DISPLAY_CASES_H
#define COMPLEX_DEMO_BENCH_DISPLAY_CASES_H

#include <array>
#include <charconv>
#include <iostream>
#include <streambuf>

#include "Complex.h"

class DroppingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

// Finite values of every shape the text takes: integers, fractions, both
// notations, both signs, zeros of both signs.
constexpr auto kDisplayValues = std::to_array<complex_demo::Complex>({
    {4.0, 4.0},
    {2.0, -2.0},
    {-1.5, 2.0},
    {1.0 / 3.0, -2.0 / 3.0},
    {123456.0, 0.125},
    {12345.5, -0.25},
    {-9876543.0, 1e-7},
    {6.02214076e23, -1.602176634e-19},
    {0.0, -0.0},
    {1e-300, -1e300},
    {0.001, 999999.5},
    {-42.0, 7.0},
});

// The floor: display's text with the plainest code there is, a raw pointer
// walking a buffer, and no check for infinities or NaN.
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
inline void displayByHand(const complex_demo::Complex& c) {
  constexpr int digits = complex_demo::Complex::displayDigits;
  std::array<char, 32> text{};
  char* const end = text.data() + text.size();
  char* out = std::to_chars(text.data(), end, c.real, std::chars_format::general, digits).ptr;
  if (c.imag >= 0.0) {
    *out++ = '+';
  }
  out = std::to_chars(out, end, c.imag, std::chars_format::general, digits).ptr;
  *out++ = 'i';
  std::cout.write(text.data(), out - text.data());
}
// NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)

#endif  // COMPLEX_DEMO_BENCH_DISPLAY_CASES_H
