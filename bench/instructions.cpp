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
#include "operator_cases.h"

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

using operator_cases::kOne;
using operator_cases::kZero;

// One function per case, named as the gate reads them: familyComplex and
// familyHand.
[[gnu::noinline]] void addValueComplex() { chain(operator_cases::addValueComplex, kOne); }
[[gnu::noinline]] void addValueHand() { chain(operator_cases::addValueHand, 1.0, 1.0); }
[[gnu::noinline]] void subValueComplex() { chain(operator_cases::subValueComplex, kOne); }
[[gnu::noinline]] void subValueHand() { chain(operator_cases::subValueHand, 1.0, 1.0); }
[[gnu::noinline]] void valuePlusDoubleComplex() {
  chain(operator_cases::valuePlusDoubleComplex, kOne);
}
[[gnu::noinline]] void valuePlusDoubleHand() {
  chain(operator_cases::valuePlusDoubleHand, 1.0, 1.0);
}
[[gnu::noinline]] void doublePlusValueComplex() {
  chain(operator_cases::doublePlusValueComplex, kOne);
}
[[gnu::noinline]] void doublePlusValueHand() {
  chain(operator_cases::doublePlusValueHand, 1.0, 1.0);
}
[[gnu::noinline]] void valueMinusDoubleComplex() {
  chain(operator_cases::valueMinusDoubleComplex, kOne);
}
[[gnu::noinline]] void valueMinusDoubleHand() {
  chain(operator_cases::valueMinusDoubleHand, 1.0, 1.0);
}
[[gnu::noinline]] void doubleMinusValueComplex() {
  chain(operator_cases::doubleMinusValueComplex, kOne);
}
[[gnu::noinline]] void doubleMinusValueHand() {
  chain(operator_cases::doubleMinusValueHand, 1.0, 1.0);
}
[[gnu::noinline]] void prefixIncrementComplex() {
  chain(operator_cases::prefixIncrementComplex, kOne);
}
[[gnu::noinline]] void prefixIncrementHand() {
  chain(operator_cases::prefixIncrementHand, 1.0, 1.0);
}
[[gnu::noinline]] void prefixDecrementComplex() {
  chain(operator_cases::prefixDecrementComplex, kOne);
}
[[gnu::noinline]] void prefixDecrementHand() {
  chain(operator_cases::prefixDecrementHand, 1.0, 1.0);
}
[[gnu::noinline]] void postfixIncrementComplex() {
  chain(operator_cases::postfixIncrementComplex, kOne, kZero);
}
[[gnu::noinline]] void postfixIncrementHand() {
  chain(operator_cases::postfixIncrementHand, 1.0, 1.0, 0.0, 0.0);
}
[[gnu::noinline]] void postfixDecrementComplex() {
  chain(operator_cases::postfixDecrementComplex, kOne, kZero);
}
[[gnu::noinline]] void postfixDecrementHand() {
  chain(operator_cases::postfixDecrementHand, 1.0, 1.0, 0.0, 0.0);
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
