// What does display cost? Each case writes the same texts for the same spread
// of values to std::cout, bound to a buffer that drops what it gets, so the
// time is the making of the text and one pass through the stream:
//   Display/Complex   Complex::display
//   Display/to_chars  the same text made by hand with std::to_chars and one
//                     write: the floor
//   Display/iostream  << on each part in the stream's default format
//   Display/snprintf  printf's %g into a buffer and one write
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include <benchmark/benchmark.h>

#include "Complex.h"

namespace {

class DroppingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

// Finite values of every shape the text takes: integers, fractions, both
// notations, both signs, zeros of both signs.
constexpr auto kValues = std::to_array<Complex>({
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

// Points std::cout at a DroppingBuffer, runs write on every value in each
// iteration, then gives std::cout its own buffer back.
template <typename Write>
void runDisplay(benchmark::State& state, Write write) {
  DroppingBuffer dropping;
  std::streambuf* const previous = std::cout.rdbuf(&dropping);
  for (auto _ : state) {
    for (const Complex& value : kValues) {
      write(value);
    }
  }
  std::cout.rdbuf(previous);
  state.counters["per_display"] = benchmark::Counter(
      static_cast<double>(kValues.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void displayComplex(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) { c.display(); });
}

// The plainest code there is: a raw pointer walking a buffer.
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
void displayToChars(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) {
    std::array<char, 32> text{};
    char* const end = text.data() + text.size();
    char* out = std::to_chars(text.data(), end, c.real, std::chars_format::general, 6).ptr;
    if (c.imag >= 0.0) {
      *out++ = '+';
    }
    out = std::to_chars(out, end, c.imag, std::chars_format::general, 6).ptr;
    *out++ = 'i';
    std::cout.write(text.data(), out - text.data());
  });
}
// NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)

void displayIostream(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) {
    std::cout << c.real << (c.imag >= 0.0 ? "+" : "") << c.imag << 'i';
  });
}

void displaySnprintf(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) {
    std::array<char, 32> text{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf's formatting is what is measured.
    const int length = std::snprintf(text.data(), text.size(), "%g%s%gi", c.real,
                                     c.imag >= 0.0 ? "+" : "", c.imag);
    std::cout.write(text.data(), length);
  });
}

BENCHMARK(displayComplex)->Name("Display/Complex");
BENCHMARK(displayToChars)->Name("Display/to_chars");
BENCHMARK(displayIostream)->Name("Display/iostream");
BENCHMARK(displaySnprintf)->Name("Display/snprintf");

}  // namespace
