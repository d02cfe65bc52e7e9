// SPDX-License-Identifier: MIT
// Instructions, not seconds: run under valgrind's callgrind by
// `bash .ci/run instructions`, which reads each case's cost from the case's
// own function, so start-up and the harness are left out. Each operator case
// is a chain of dependent operations written with Complex and by hand on two
// doubles; display is measured against the same text made by hand with
// std::to_chars and one write. Instruction counts do not depend on the
// machine's load, so CI can hold the ratios to a bound.
#include <iostream>
#include <streambuf>

#include "Complex.h"
#include "display_cases.h"

using complex_demo::Complex;

namespace {

constexpr int kChain = 1000;  // dependent operations per round
constexpr int kRounds = 200;
constexpr int kDisplayRounds = 200;

// The compiler must assume value changed here, and keep it: it can neither
// work a chain out in advance nor drop it.
template <typename T>
void opaque(T& value) {
  asm volatile("" : "+m"(value));  // NOLINT(hicpp-no-assembler): a compiler barrier only.
}

template <typename Step, typename... Values>
void chain(Step step, Values... values) {
  for (int round = 0; round < kRounds; ++round) {
    (opaque(values), ...);
    for (int n = 0; n < kChain; ++n) {
      step(values...);
    }
    (opaque(values), ...);
  }
}

constexpr double kReal = 1e-3;
constexpr double kImag = 2e-3;
constexpr double kDouble = 0.5;
constexpr Complex kW(kReal, kImag);
constexpr Complex kOne(1.0, 1.0);
constexpr Complex kZero(0.0, 0.0);

// One function per case, named as the gate reads them: familyComplex and
// familyHand.
[[gnu::noinline]] void addValueComplex() {
  chain([](Complex& c) { c = c + kW; }, kOne);
}
[[gnu::noinline]] void addValueHand() {
  chain(
      [](double& r, double& i) {
        r = r + kReal;
        i = i + kImag;
      },
      1.0, 1.0);
}
[[gnu::noinline]] void subValueComplex() {
  chain([](Complex& c) { c = c - kW; }, kOne);
}
[[gnu::noinline]] void subValueHand() {
  chain(
      [](double& r, double& i) {
        r = r - kReal;
        i = i - kImag;
      },
      1.0, 1.0);
}
[[gnu::noinline]] void valuePlusDoubleComplex() {
  chain([](Complex& c) { c = c + kDouble; }, kOne);
}
[[gnu::noinline]] void valuePlusDoubleHand() {
  chain([](double& r, double& /*i*/) { r = r + kDouble; }, 1.0, 1.0);
}
[[gnu::noinline]] void doublePlusValueComplex() {
  chain([](Complex& c) { c = kDouble + c; }, kOne);
}
[[gnu::noinline]] void doublePlusValueHand() {
  chain([](double& r, double& /*i*/) { r = kDouble + r; }, 1.0, 1.0);
}
[[gnu::noinline]] void valueMinusDoubleComplex() {
  chain([](Complex& c) { c = c - kDouble; }, kOne);
}
[[gnu::noinline]] void valueMinusDoubleHand() {
  chain([](double& r, double& /*i*/) { r = r - kDouble; }, 1.0, 1.0);
}
[[gnu::noinline]] void doubleMinusValueComplex() {
  chain([](Complex& c) { c = kDouble - c; }, kOne);
}
[[gnu::noinline]] void doubleMinusValueHand() {
  chain(
      [](double& r, double& i) {
        r = kDouble - r;
        i = -i;
      },
      1.0, 1.0);
}
[[gnu::noinline]] void prefixIncrementComplex() {
  chain([](Complex& c) { ++c; }, kOne);
}
[[gnu::noinline]] void prefixIncrementHand() {
  chain(
      [](double& r, double& i) {
        r += 1.0;
        i += 1.0;
      },
      1.0, 1.0);
}
[[gnu::noinline]] void prefixDecrementComplex() {
  chain([](Complex& c) { --c; }, kOne);
}
[[gnu::noinline]] void prefixDecrementHand() {
  chain(
      [](double& r, double& i) {
        r -= 1.0;
        i -= 1.0;
      },
      1.0, 1.0);
}
// The postfix cases use the old value they yield, so the copy is not dead.
[[gnu::noinline]] void postfixIncrementComplex() {
  chain([](Complex& c, Complex& sum) { sum = sum + c++; }, kOne, kZero);
}
[[gnu::noinline]] void postfixIncrementHand() {
  chain(
      [](double& r, double& i, double& sumR, double& sumI) {
        sumR = sumR + r, sumI = sumI + i, r += 1.0;
        i += 1.0;
      },
      1.0, 1.0, 0.0, 0.0);
}
[[gnu::noinline]] void postfixDecrementComplex() {
  chain([](Complex& c, Complex& sum) { sum = sum + c--; }, kOne, kZero);
}
[[gnu::noinline]] void postfixDecrementHand() {
  chain(
      [](double& r, double& i, double& sumR, double& sumI) {
        sumR = sumR + r, sumI = sumI + i, r -= 1.0;
        i -= 1.0;
      },
      1.0, 1.0, 0.0, 0.0);
}

template <typename Write>
void displayAll(Write write) {
  for (int round = 0; round < kDisplayRounds; ++round) {
    for (const Complex& value : kDisplayValues) {
      write(value);
    }
  }
}
[[gnu::noinline]] void displayComplex() {
  displayAll([](const Complex& c) { c.display(); });
}
[[gnu::noinline]] void displayHand() {
  displayAll([](const Complex& c) { displayByHand(c); });
}

}  // namespace

int main() {
  DroppingBuffer dropping;
  std::streambuf* const previous = std::cout.rdbuf(&dropping);
  // Once first, so that nothing done only once is counted below.
  Complex(1.0, -1.0).display();
  displayByHand(Complex(1.0, -1.0));

  addValueComplex();
  addValueHand();
  subValueComplex();
  subValueHand();
  valuePlusDoubleComplex();
  valuePlusDoubleHand();
  doublePlusValueComplex();
  doublePlusValueHand();
  valueMinusDoubleComplex();
  valueMinusDoubleHand();
  doubleMinusValueComplex();
  doubleMinusValueHand();
  prefixIncrementComplex();
  prefixIncrementHand();
  prefixDecrementComplex();
  prefixDecrementHand();
  postfixIncrementComplex();
  postfixIncrementHand();
  postfixDecrementComplex();
  postfixDecrementHand();
  displayComplex();
  displayHand();

  std::cout.rdbuf(previous);
  return 0;
}
