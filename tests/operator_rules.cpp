// SPDX-License-Identifier: MIT
// Each operator Complex has, held to the type's conventions when this file
// compiles: a failed rule stops the build with a message that names the
// operator, its expression and the rule, and links the design guide's
// reason. The operators are found by asking the compiler, for each spelling
// of operator_spellings.h, whether Complex has it.
// A rule: a name of its own, so that clang's message names it and not the
// templates behind it, and its message. Spelt here, in the file the
// compiler is given, so that g++'s message is the first line it prints (for
// a condition that starts with a token of this file, as !! does).
// NOLINTBEGIN(cppcoreguidelines-macro-usage): a rule is made of an operator's token
#define COMPLEX_DEMO_RULE(n, rule, holds, message)                \
  constexpr bool COMPLEX_DEMO_JOIN(rule, n) = holds; /* NOLINT */ \
  static_assert(!!COMPLEX_DEMO_JOIN(rule, n), message)
// The messages of the cases and the discarded-result check are theirs.
#define COMPLEX_DEMO_ALSO(message)
// NOLINTEND(cppcoreguidelines-macro-usage)

#include "operator_rules.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Complex.h"
#include "complex_case.h"
#include "operator_headers.h"
#include "operator_messages.h"
#include "operator_spellings.h"

namespace {

using complex_cases::Case;
using complex_cases::Parts;
using complex_demo::Complex;

COMPLEX_DEMO_OPERATOR_SPELLINGS(COMPLEX_DEMO_RULE_NEW, COMPLEX_DEMO_RULE_UNARY,
                                COMPLEX_DEMO_RULE_COMPARE, COMPLEX_DEMO_RULE_REWRITTEN,
                                COMPLEX_DEMO_RULE_COMPOUND, COMPLEX_DEMO_RULE_PREFIX,
                                COMPLEX_DEMO_RULE_POSTFIX, COMPLEX_DEMO_RULE_INSERT)

// What an expression of the cases did, run with a row's operands.
struct Outcome {
  bool known = false;                // operator_spellings.h names the expression
  bool has = false;                  // Complex has the operator
  bool changes = false;              // the operator changes a (++a, a--, a += b)
  std::optional<Parts> value;        // the Complex it yielded
  std::optional<bool> truth;         // the bool it yielded
  std::optional<std::string> text;   // what out << a wrote
  bool yieldsAnotherObject = false;  // it yielded a reference, not to a (or out)
  Parts after{0.0, 0.0};             // a after it
};

// The same double: NaN matches any NaN, and zeros must agree on their sign.
bool same(double actual, double expected) {
  if (std::isnan(actual) || std::isnan(expected)) {
    return std::isnan(actual) && std::isnan(expected);
  }
  return actual == expected && std::signbit(actual) == std::signbit(expected);
}
bool same(Parts actual, Parts expected) {
  return same(actual.real, expected.real) && same(actual.imag, expected.imag);
}
std::string shown(Parts parts) {
  std::ostringstream text;
  text.precision(17);
  text << "(" << parts.real << ", " << parts.imag << ")";
  return text.str();
}

// Runs one expression with the operands given, where Complex has it.
template <typename Call, bool kChanges>
Outcome run(Complex a, Complex b, double d) {
  Outcome got;
  got.known = true;
  if constexpr (std::is_invocable_v<Call, Complex&, Complex&, double&, std::ostream&>) {
    got.has = true;
    got.changes = kChanges;
    std::ostringstream written;
    std::ostream& out = written;
    using Result = std::invoke_result_t<Call, Complex&, Complex&, double&, std::ostream&>;
    decltype(auto) result = Call{}(a, b, d, out);
    if constexpr (std::is_same_v<std::remove_cvref_t<Result>, Complex>) {
      got.value = Parts{result.real, result.imag};
    } else if constexpr (std::is_same_v<Result, bool>) {
      got.truth = result;
    } else if constexpr (std::is_same_v<Result, std::ostream&>) {
      got.text = written.str();
    }
    if constexpr (std::is_same_v<Result, Complex&>) {
      got.yieldsAnotherObject = &result != &a;
    } else if constexpr (std::is_same_v<Result, std::ostream&>) {
      got.yieldsAnotherObject = &result != &out;
    }
    got.after = {a.real, a.imag};
  }
  return got;
}

struct Entry {
  std::string_view expression;
  std::string_view name;
  std::string_view withoutCases;  // what EveryOperatorHasCases says of it
  bool has;
  Outcome (*run)(Complex a, Complex b, double d);
};

template <bool kChanges, typename Call>
Entry entry(std::string_view expression, std::string_view name, std::string_view withoutCases,
            Call /*call*/) {
  return {expression, name, withoutCases,
          std::is_invocable_v<Call, Complex&, Complex&, double&, std::ostream&>,
          &run<Call, kChanges>};
}

// Each spelling as an expression over the operands a, b, d and out.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): an operator's token is spelt only in a macro
#define COMPLEX_DEMO_CALL(kChanges, text, name, expression)                                        \
  entry<kChanges>(text, name, COMPLEX_DEMO_SAYS_NO_CASE(name, text),                               \
                  []([[maybe_unused]] auto& a, [[maybe_unused]] auto& b, [[maybe_unused]] auto& d, \
                     [[maybe_unused]] auto& out) -> decltype(expression) { return expression; }),
#define COMPLEX_DEMO_CALL_NEW(op, l, r)                     \
  COMPLEX_DEMO_CALL(false, COMPLEX_DEMO_TEXT_NEW(op, l, r), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_NEW(op, l, r)), l op r)
#define COMPLEX_DEMO_CALL_UNARY(op)                     \
  COMPLEX_DEMO_CALL(false, COMPLEX_DEMO_TEXT_UNARY(op), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_UNARY(op)), op a)
#define COMPLEX_DEMO_CALL_COMPOUND(op, r)                    \
  COMPLEX_DEMO_CALL(true, COMPLEX_DEMO_TEXT_COMPOUND(op, r), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_COMPOUND(op, r)), a op r)
#define COMPLEX_DEMO_CALL_PREFIX(op)                    \
  COMPLEX_DEMO_CALL(true, COMPLEX_DEMO_TEXT_PREFIX(op), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_PREFIX(op)), op a)
#define COMPLEX_DEMO_CALL_POSTFIX(op)                    \
  COMPLEX_DEMO_CALL(true, COMPLEX_DEMO_TEXT_POSTFIX(op), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_POSTFIX(op)), a op)
#define COMPLEX_DEMO_CALL_INSERT(op)                     \
  COMPLEX_DEMO_CALL(false, COMPLEX_DEMO_TEXT_INSERT(op), \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_INSERT(op)), out op a)
// NOLINTEND(cppcoreguidelines-macro-usage)

const std::vector<Entry>& entries() {
  static const std::vector<Entry> all{COMPLEX_DEMO_OPERATOR_SPELLINGS(
      COMPLEX_DEMO_CALL_NEW, COMPLEX_DEMO_CALL_UNARY, COMPLEX_DEMO_CALL_NEW, COMPLEX_DEMO_CALL_NEW,
      COMPLEX_DEMO_CALL_COMPOUND, COMPLEX_DEMO_CALL_PREFIX, COMPLEX_DEMO_CALL_POSTFIX,
      COMPLEX_DEMO_CALL_INSERT)};
  return all;
}

// Runs expression ("a + b", "d - a", "a++", "a += d", "out << a") with the
// operands given, through the operator that Complex has for it.
Outcome evaluate(std::string_view expression, Complex a, Complex b, double d) {
  for (const Entry& known : entries()) {
    if (known.expression == expression) {
      return known.run(a, b, d);
    }
  }
  return {};
}

// What a case says of the value an expression yields, against what it did.
std::string wrongValue(const Case& row, const Outcome& got) {
  if (got.value && !row.result.given) {
    return "; the case says nothing of what it yields: give .result";
  }
  if (row.result.given && !got.value) {
    return "; the case gives .result, but it yields no Complex";
  }
  if (row.result.given && got.value && !same(*got.value, row.result.parts)) {
    return "; yields " + shown(*got.value) + ", the case says " + shown(row.result.parts);
  }
  return "";
}

std::string wrongTruth(const Case& row, const Outcome& got) {
  if (got.truth && !row.truth) {
    return "; the case says nothing of what it yields: give .truth";
  }
  if (row.truth && !got.truth) {
    return "; the case gives .truth, but it yields no bool";
  }
  if (row.truth && got.truth && *got.truth != *row.truth) {
    return std::string("; yields ") + (*got.truth ? "true" : "false") + ", the case says " +
           (*row.truth ? "true" : "false");
  }
  return "";
}

std::string wrongText(const Case& row, const Outcome& got) {
  if (got.text && row.text == nullptr) {
    return "; the case says nothing of what it writes: give .text";
  }
  if (row.text != nullptr && !got.text) {
    return "; the case gives .text, but it writes nothing";
  }
  if (got.text && row.text != nullptr && *got.text != row.text) {
    return "; writes \"" + *got.text + "\", the case says \"" + row.text + "\"";
  }
  return "";
}

std::string wrongOperand(const Case& row, const Outcome& got) {
  std::string wrong;
  if (got.yieldsAnotherObject) {
    wrong += "; yields a reference to another object than its operand";
  }
  if (got.changes && !row.after.given) {
    wrong += "; it changes a, and the case says nothing of a afterwards: give .after";
  }
  const Parts before{row.a.real, row.a.imag};
  const Parts after = row.after.given ? row.after.parts : before;
  if (!same(got.after, after)) {
    wrong += "; leaves a at " + shown(got.after) + ", the case says " + shown(after);
  }
  return wrong;
}

// What is wrong with a case: empty when its expression yields what it says
// and leaves a as it says.
std::string wrongWith(const Case& row) {
  const Outcome got = evaluate(row.expression, row.a, row.b, row.d);
  if (!got.known) {
    return std::string("no operator the checks know is written \"") + row.expression +
           "\": write it as tests/operator_spellings.h does (a and b Complex, d a double)";
  }
  if (!got.has) {
    return std::string("Complex has no operator for ") + row.expression;
  }
  const std::string wrong =
      wrongValue(row, got) + wrongTruth(row, got) + wrongText(row, got) + wrongOperand(row, got);
  return wrong.empty() ? wrong : row.expression + wrong;
}

}  // namespace

namespace operator_rules {

std::vector<std::string> casesThatFail() {
  const std::vector<Case> all = complex_cases::cases();
  std::vector<std::string> failures;
  for (std::size_t n = 0; n < all.size(); ++n) {
    const std::string wrong = wrongWith(all[n]);
    if (!wrong.empty()) {
      failures.push_back("case " + std::to_string(n + 1) + " of tests/complex_cases.cpp: " + wrong);
    }
  }
  return failures;
}

std::vector<std::string> operatorsWithoutCases() {
  const std::vector<Case> all = complex_cases::cases();
  std::vector<std::string> missing;
  for (const Entry& known : entries()) {
    bool named = false;
    for (const Case& row : all) {
      named = named || known.expression == row.expression;
    }
    if (known.has && !named) {
      missing.emplace_back(known.withoutCases);
    }
  }
  return missing;
}

}  // namespace operator_rules
