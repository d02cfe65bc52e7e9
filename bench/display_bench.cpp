// SPDX-License-Identifier: MIT
// What does display cost? Each case writes the same texts for the same spread
// of values to std::cout, bound to a buffer that drops what it gets, so the
// time is the making of the text and one pass through the stream:
//   Display/Complex   Complex::display
//   Display/to_chars  the same text made by hand with std::to_chars and one
//                     write: the floor
//   Display/iostream  << on each part in the stream's default format
//   Display/snprintf  printf's %g into a buffer and one write
#include <array>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include <benchmark/benchmark.h>

#include "Complex.h"
#include "display_cases.h"

using complex_demo::Complex;

namespace {

// Points std::cout at a DroppingBuffer, runs write on every value in each
// iteration, then gives std::cout its own buffer back.
template <typename Write>
void runDisplay(benchmark::State& state, Write write) {
  DroppingBuffer dropping;
  std::streambuf* const previous = std::cout.rdbuf(&dropping);
  for (auto _ : state) {
    for (const Complex& value : kDisplayValues) {
      write(value);
    }
  }
  std::cout.rdbuf(previous);
  state.counters["per_display"] = benchmark::Counter(
      static_cast<double>(kDisplayValues.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void displayComplex(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) { c.display(); });
}

void displayToChars(benchmark::State& state) {
  runDisplay(state, [](const Complex& c) { displayByHand(c); });
}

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
