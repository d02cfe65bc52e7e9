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
#include <tuple>

#include "Complex.h"
#include "display_cases.h"
#include "operator_table.h"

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

// One function per case, named as the gate reads them: countComplex<Row>
// and countHand<Row> for each row of the operator table.
template <typename Row>
[[gnu::noinline]] void countComplex() {
  std::apply([](auto... start) { chain([](auto&... v) { Row::step(v...); }, start...); },
             Row::start);
}
template <typename Row>
[[gnu::noinline]] void countHand() {
  std::apply([](auto... start) { chain([](auto&... v) { Row::hand(v...); }, start...); },
             Row::handStart);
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

  std::apply(
      [](auto... rows) { ((countComplex<decltype(rows)>(), countHand<decltype(rows)>()), ...); },
      operator_table::Rows{});
  displayComplex();
  displayHand();

  std::cout.rdbuf(previous);
  return 0;
}
