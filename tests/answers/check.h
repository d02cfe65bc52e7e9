// SPDX-License-Identifier: MIT
// The answers' checks: each failed case is printed, and the program's exit
// status says whether any failed.
#ifndef COMPLEX_DEMO_TESTS_ANSWERS_CHECK_H
#define COMPLEX_DEMO_TESTS_ANSWERS_CHECK_H

#include <complex-demo/Complex.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

class Checks {
 public:
  void operator()(bool passed, std::string_view what) {
    if (!passed) {
      std::cerr << "failed: " << what << '\n';
      ++failures_;
    }
  }
  [[nodiscard]] int result() const { return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE; }

 private:
  int failures_ = 0;
};

// Both parts, bit for bit: -0.0 is not 0.0, and a NaN is the NaN expected.
inline bool hasBits(complex_demo::Complex c, double real, double imag) {
  return std::bit_cast<std::uint64_t>(c.real) == std::bit_cast<std::uint64_t>(real) &&
         std::bit_cast<std::uint64_t>(c.imag) == std::bit_cast<std::uint64_t>(imag);
}

#endif  // COMPLEX_DEMO_TESTS_ANSWERS_CHECK_H
