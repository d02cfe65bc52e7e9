// SPDX-License-Identifier: MIT
//
// A worked answer to the second exercise in docs/exercises.md: equality,
// from a file of its own that adds it to namespace complex_demo.
//
// a == b means what it means for double, part by part: IEEE equality. So
// NaN equals nothing, itself included, and -0.0 equals 0.0, although
// display shows them as "-0" and "0". C++20 writes a != b as !(a == b)
// from this one operator; a second, hand-written != could only disagree.
//
// Where "the same value" is meant (a cache key, a test that a result is
// exactly what was expected), the bits are the answer: sameBits holds for a
// NaN against the same NaN and fails for -0.0 against 0.0. It is a named
// function rather than a second meaning of ==, which a reader could not
// tell apart at the call.
#ifndef COMPLEX_DEMO_ANSWERS_EQUALITY_H
#define COMPLEX_DEMO_ANSWERS_EQUALITY_H

#include <complex-demo/Complex.h>

#include <bit>
#include <cstdint>

namespace complex_demo {

[[nodiscard]] constexpr bool operator==(Complex a, Complex b) noexcept {
  return a.real == b.real && a.imag == b.imag;
}

[[nodiscard]] constexpr bool sameBits(Complex a, Complex b) noexcept {
  return std::bit_cast<std::uint64_t>(a.real) == std::bit_cast<std::uint64_t>(b.real) &&
         std::bit_cast<std::uint64_t>(a.imag) == std::bit_cast<std::uint64_t>(b.imag);
}

}  // namespace complex_demo

#endif  // COMPLEX_DEMO_ANSWERS_EQUALITY_H
