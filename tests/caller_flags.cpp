// SPDX-License-Identifier: MIT
// The operators inline in a caller's own file, compiled with that file's
// floating-point flags: each result must be IEEE double's, bit for bit.
// Exits 1 and names each one that is not. compile_checks.cmake builds it.
#include <array>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "Complex.h"

using complex_demo::Complex;

namespace {

std::uint64_t bits(double value) {
  std::uint64_t result = 0;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

// Not inlined, so that the literal operands meet opaque values.
[[gnu::noinline]] Complex fromZero(Complex c) { return 0.0 - c; }
[[gnu::noinline]] Complex plusZero(Complex c) { return c + 0.0; }
[[gnu::noinline]] Complex oneAndBack(Complex c) { return (c + 1.0) - 1.0; }
[[gnu::noinline]] Complex incrementAndBack(Complex c) {
  ++c;
  --c;
  return c;
}
// The caller's own arithmetic, after the header: the header's precise
// floating point ends with it, so this follows the caller's flags.
[[gnu::noinline]] double callersOwnOneAndBack(double x) { return (x + 1.0) - 1.0; }

}  // namespace

int main() {
  const volatile double zero = 0.0;
  const volatile double negativeZero = -0.0;
  const volatile double tiny = 1e-17;
  struct Case {
    const char* what;
    double got;
    std::uint64_t expected;
  };
  const std::array cases = {
      Case{"(0.0 - (+0, -0)).real", fromZero(Complex(zero, negativeZero)).real, 0x0000000000000000},
      Case{"(0.0 - (+0, -0)).imag", fromZero(Complex(zero, negativeZero)).imag, 0x0000000000000000},
      Case{"((-0, 1) + 0.0).real", plusZero(Complex(negativeZero, 1.0)).real, 0x0000000000000000},
      Case{"(((1e-17, 0) + 1.0) - 1.0).real", oneAndBack(Complex(tiny, 0.0)).real,
           0x0000000000000000},
      Case{"(1e-17, 0) after ++ and --, real", incrementAndBack(Complex(tiny, 0.0)).real,
           0x0000000000000000},
  // Where the caller's flags let it regroup its sums, its own (x + 1) - 1
  // is x: the header's precise region did not reach its code.
#if defined(COMPLEX_DEMO_CALLER_REASSOCIATES)
      Case{"the caller's own (1e-17 + 1.0) - 1.0", callersOwnOneAndBack(tiny), bits(1e-17)},
#else
      Case{"the caller's own (1e-17 + 1.0) - 1.0", callersOwnOneAndBack(tiny), 0x0000000000000000},
#endif
  };
  int failed = 0;
  for (const Case& c : cases) {
    if (bits(c.got) != c.expected) {
      std::cout << c.what << ": bits " << std::hex << bits(c.got) << ", expected " << c.expected
                << std::dec << '\n';
      failed = 1;
    }
  }
  return failed;
}
