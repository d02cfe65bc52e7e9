// SPDX-License-Identifier: MIT
// display against an independent reference: C's %.*g in the C locale, with
// Complex::displayDigits, over
// every binary exponent, the six-digit rounding and notation boundaries of
// every decimal exponent, exact ties, subnormals and random bit patterns.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Complex.h"
#include "cout_capture.h"

using complex_demo::Complex;

// How many random bit patterns to try; builds under sanitizers or emulators
// choose fewer.
#ifndef COMPLEX_DEMO_DISPLAY_RANDOM_VALUES
#define COMPLEX_DEMO_DISPLAY_RANDOM_VALUES 1000000
#endif

namespace {

// One part as C's printf writes it in the C locale, except NaN and the
// infinities, whose spelling C leaves to the platform: "nan", "-nan", "inf"
// and "-inf" by sign bit.
void appendReferencePart(std::string& out, double value) {
  if (std::isnan(value)) {
    out += std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    out += value < 0.0 ? "-inf" : "inf";
  } else {
    std::array<char, 32> text{};
    constexpr int digits = Complex::displayDigits;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf is the reference.
    const int length = std::snprintf(text.data(), text.size(), "%.*g", digits, value);
    out.append(text.data(), static_cast<std::size_t>(length));
  }
}

void appendReference(std::string& out, Complex c) {
  appendReferencePart(out, c.real);
  if (c.imag >= 0.0) {
    out += '+';
  }
  appendReferencePart(out, c.imag);
  out += 'i';
}

double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// A double from its decimal text, read by the C library.
double decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The values to try: each chosen value with its negation, then random bit
// patterns as they come.
std::vector<double> referenceValues() {
  std::vector<double> values;
  const auto both = [&values](double value) {
    values.push_back(value);
    values.push_back(-value);
  };
  // Fixed seed: the same values on every platform (mt19937_64's output is
  // the same everywhere; no distribution is used, since those are not).
  std::mt19937_64 random(20261220);  // NOLINT(cert-msc32-c,cert-msc51-cpp): reproducible on purpose

  // Every binary exponent, as a power of two and with a random significand.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    both(std::ldexp(1.0, exponent));
    const double significand = 1.0 + std::ldexp(static_cast<double>(random() >> 12), -52);
    both(std::ldexp(significand, exponent));
  }

  // For each decimal exponent: a power of ten and the point where six digits
  // round up to it (9.999995eK), with their neighbours. Exponents -5, -4, 5
  // and 6 are where %g switches between fixed and exponent form.
  for (int exponent = -323; exponent <= 308; ++exponent) {
    for (const char* mantissa : {"1e", "9.999995e", "9.99999e", "5.000005e"}) {
      double value = decimal(mantissa + std::to_string(exponent));
      for (int step = 0; step < 3; ++step) {
        value = std::nextafter(value, 0.0);
      }
      for (int step = 0; step < 7; ++step) {
        both(value);
        value = std::nextafter(value, std::numeric_limits<double>::infinity());
      }
    }
  }

  // Exact ties at the seventh digit, which round to even: n + 0.5 with six
  // digits before the point, n + 0.25 with five, n + 0.125 with four, and
  // n + 0.0625 with three; and whole numbers of seven digits ending in 5,
  // times powers of ten.
  constexpr std::array<std::uint64_t, 4> kLowest = {100000, 10000, 1000, 100};
  for (std::size_t digits = 0; digits < kLowest.size(); ++digits) {
    const std::uint64_t lowest = kLowest.at(digits);
    const double fraction = std::ldexp(1.0, -static_cast<int>(digits + 1));
    for (int n = 0; n < 500; ++n) {
      both(static_cast<double>(lowest + (random() % (9 * lowest))) + fraction);
    }
  }
  for (int n = 0; n < 2000; ++n) {
    const auto sevenDigits = (static_cast<double>(100000 + (random() % 900000)) * 10.0) + 5.0;
    both(sevenDigits * std::pow(10.0, static_cast<double>(n % 16)));
  }

  // Subnormals: random significands under the smallest normal exponent.
  for (int n = 0; n < 5000; ++n) {
    both(fromBits(random() & ((std::uint64_t{1} << 52) - 1)));
  }

  // Random bit patterns: any sign, exponent (NaN and infinities included)
  // and significand.
  for (long n = 0; n < COMPLEX_DEMO_DISPLAY_RANDOM_VALUES; ++n) {
    values.push_back(fromBits(random()));
  }
  return values;
}

std::string bitsOf(double value) {
  std::array<char, 16> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                     std::bit_cast<std::uint64_t>(value), 16);
  return "0x" + std::string(text.data(), written.ptr);
}

TEST(ComplexDisplay, MatchesCsPrintfInTheCLocale) {
  const std::vector<double> values = referenceValues();
  // Each value is once the real part and once the imaginary part.
  constexpr std::size_t kBlock = 4096;
  std::size_t compared = 0;
  int mismatches = 0;
  for (std::size_t first = 0; first < values.size(); first += kBlock) {
    const std::size_t last = std::min(values.size(), first + kBlock);
    std::string expected;
    std::string actual;
    {
      const CoutCapture capture;
      for (std::size_t n = first; n < last; ++n) {
        const Complex c(values[n], values[(n + 1) % values.size()]);
        c.display();
        std::cout.put('\n');
        appendReference(expected, c);
        expected += '\n';
      }
      actual = capture.text();
    }
    compared += last - first;
    if (actual == expected) {
      continue;
    }
    // Find the lines that differ and name their values' bits.
    std::size_t actualAt = 0;
    std::size_t expectedAt = 0;
    for (std::size_t n = first; n < last && mismatches < 10; ++n) {
      const std::size_t actualEnd = actual.find('\n', actualAt);
      const std::size_t expectedEnd = expected.find('\n', expectedAt);
      const std::string gotLine = actual.substr(actualAt, actualEnd - actualAt);
      const std::string wantLine = expected.substr(expectedAt, expectedEnd - expectedAt);
      if (gotLine != wantLine) {
        ++mismatches;
        ADD_FAILURE() << "bits " << bitsOf(values[n]) << " and "
                      << bitsOf(values[(n + 1) % values.size()]) << ": display wrote \"" << gotLine
                      << "\", printf \"" << wantLine << "\"";
      }
      if (actualEnd == std::string::npos || expectedEnd == std::string::npos) {
        break;
      }
      actualAt = actualEnd + 1;
      expectedAt = expectedEnd + 1;
    }
  }
  EXPECT_EQ(compared, values.size());
  RecordProperty("values", static_cast<int>(values.size()));
}

}  // namespace
