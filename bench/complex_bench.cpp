// SPDX-License-Identifier: MIT
// Does writing arithmetic as operators on Complex cost anything? Each case
// below runs one chain of dependent operations, written three ways: with
// Complex, by hand on two plain doubles, and with std::complex<double> where
// it has the operation. Names put each Complex case beside its twins.
#include <complex>
#include <iomanip>
#include <ios>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

#include "Complex.h"
#include "operator_table.h"

using complex_demo::Complex;

namespace {

// Operations per benchmark iteration: long enough that the chain, not the
// benchmark's loop, is what the time measures.
constexpr int kChain = 1000;

// Runs step kChain times on the values. DoNotOptimize hides the values from
// the compiler before the chain, so it cannot work the chain out in advance,
// and makes it keep them after, so it cannot drop the chain.
template <typename Step, typename... Values>
void runChain(benchmark::State& state, Step step, Values... values) {
  for (auto _ : state) {
    (benchmark::DoNotOptimize(values), ...);
    for (int n = 0; n < kChain; ++n) {
      step(values...);
    }
    (benchmark::DoNotOptimize(values), ...);
  }
  // Time per operation: elapsed seconds over (iterations * kChain).
  state.counters["per_op"] = benchmark::Counter(
      kChain, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Step, typename... Values>
void add(const char* name, Step step, Values... start) {
  benchmark::RegisterBenchmark(name,
                               [=](benchmark::State& state) { runChain(state, step, start...); });
}

using StdComplex = std::complex<double>;

// std::complex's own form of a row, where it has the operation (it has no
// increment or decrement).
template <typename Row>
constexpr auto stdStep() {
  using operator_table::kDouble;
  const StdComplex w(operator_table::kReal, operator_table::kImag);
  if constexpr (Row::expression == "a + b") {
    return [w](StdComplex& z) { z = z + w; };
  } else if constexpr (Row::expression == "a - b") {
    return [w](StdComplex& z) { z = z - w; };
  } else if constexpr (Row::expression == "a + d") {
    return [](StdComplex& z) { z = z + kDouble; };
  } else if constexpr (Row::expression == "d + a") {
    return [](StdComplex& z) { z = kDouble + z; };
  } else if constexpr (Row::expression == "a - d") {
    return [](StdComplex& z) { z = z - kDouble; };
  } else if constexpr (Row::expression == "d - a") {
    return [](StdComplex& z) { z = kDouble - z; };
  } else {
    return nullptr;
  }
}

// Each row of the operator table three ways, as "Row/Complex", "Row/hand"
// and, where it has the operation, "Row/std::complex": the Complex and
// hand-written steps are the instruction count's too.
template <typename Row>
void registerRow() {
  const std::string name(Row::name);
  std::apply(
      [&](auto... start) {
        add((name + "/Complex").c_str(), [](auto&... v) { Row::step(v...); }, start...);
      },
      Row::start);
  std::apply(
      [&](auto... start) {
        add((name + "/hand").c_str(), [](auto&... v) { Row::hand(v...); }, start...);
      },
      Row::handStart);
  if constexpr (!std::is_null_pointer_v<decltype(stdStep<Row>())>) {
    add((name + "/std::complex").c_str(), stdStep<Row>(), StdComplex(1.0, 1.0));
  }
}

void registerAll() {
  std::apply([](auto... rows) { (registerRow<decltype(rows)>(), ...); }, operator_table::Rows{});
}

// Wraps the reporter that --benchmark_format chooses, so that every format
// Google Benchmark has works as documented. Only the console format gets,
// below its table, each case's CPU time (the time per_op and per_display
// come from) over its family's baseline, the case named hand or to_chars:
// "Family/Case" shares "Family" with it. With repetitions a case's time is
// their median. A case that ran for less than kMeaningful seconds in all
// (a repetition of it, with repetitions) gets no ratio: so short a run says
// nothing of the cost.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  RatioReporter()
      : display_(benchmark::CreateDefaultDisplayReporter()),
        console_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

  bool ReportContext(const Context& context) override {
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        const std::string& name = run.run_name.function_name;
        if (!times_.contains(name)) {
          order_.push_back(name);
        }
        times_[name] = run.GetAdjustedCPUTime();
        // An aggregate's accumulated time is not the time it ran for.
        if (run.run_type == Run::RT_Iteration && run.cpu_accumulated_time < kMeaningful) {
          short_.insert(name);
        }
      }
    }
  }

  void Finalize() override {
    display_->Finalize();
    if (console_) {
      printRatios(GetOutputStream());
    }
  }

 private:
  static constexpr double kMeaningful = 0.01;

  void printRatios(std::ostream& out) const {
    out << "\nRatio of each case's CPU time to its family's hand or to_chars time:\n";
    bool skipped = false;
    for (const std::string& name : order_) {
      const std::string family = name.substr(0, name.find('/'));
      const std::string variant = name.substr(family.size() + 1);
      if (variant == "hand" || variant == "to_chars") {
        continue;
      }
      for (const char* baseline : {"/hand", "/to_chars"}) {
        const auto found = times_.find(family + baseline);
        if (found == times_.end()) {
          continue;
        }
        out << "  " << std::left << std::setw(32) << name;
        if (short_.contains(name) || short_.contains(found->first)) {
          out << "-\n";
          skipped = true;
        } else {
          out << std::fixed << std::setprecision(2) << times_.at(name) / found->second << "\n";
        }
      }
    }
    if (skipped) {
      out << "(-: the case or its baseline ran under " << kMeaningful
          << " s in all, too short for a ratio to mean anything; give --benchmark_min_time=0.05 or "
             "more)\n";
    }
  }

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  bool console_;
  std::map<std::string, double> times_;
  std::set<std::string> short_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
