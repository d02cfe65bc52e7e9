// SPDX-License-Identifier: MIT
// Each operator Complex has, held to the type's conventions when this file
// compiles: a failed rule stops the build with a message that names the
// operator, its expression and the rule, and links the design guide's
// reason. The operators are found by asking the compiler, for each spelling
// of operator_spellings.h, whether Complex has it.
#include "operator_rules.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Complex.h"
#include "complex_case.h"
#include "operator_headers.h"
#include "operator_spellings.h"

// The rules are made by macros: an operator's token can be spelt nowhere
// else, and a static_assert's message must be one string literal.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define COMPLEX_DEMO_JOIN2(x, y) x##y
#define COMPLEX_DEMO_JOIN(x, y) COMPLEX_DEMO_JOIN2(x, y)

// The design guide's sections that give each rule's reason.
#define COMPLEX_DEMO_WHY_FREE "(docs/design.md#2-non-member-operators-so-that-d--c-works-like-c--d)"
#define COMPLEX_DEMO_WHY_BY_VALUE "(docs/design.md#3-operands-by-value-not-const)"
#define COMPLEX_DEMO_WHY_NOEXCEPT "(docs/design.md#4-constexpr-and-noexcept-everywhere-but-display)"
#define COMPLEX_DEMO_WHY_POSTFIX \
  "(docs/design.md#6-postfix-written-through-prefix-yielding-the-old-value)"
#define COMPLEX_DEMO_WHY_BESIDE \
  "(docs/design.md#14-everything-in-namespace-complex_demo-the-operators-beside-the-type)"
#define COMPLEX_DEMO_WHY_COMPOUND "(docs/exercises.md#1-compound-assignment-and--written-from-)"

// A rule: a name of its own, so that clang's message names it and not the
// templates behind it, and the message.
#define COMPLEX_DEMO_RULE(n, rule, holds, message)                \
  constexpr bool COMPLEX_DEMO_JOIN(rule, n) = holds; /* NOLINT */ \
  static_assert(COMPLEX_DEMO_JOIN(rule, n), message)

namespace {

using complex_cases::Case;
using complex_cases::Parts;
using complex_demo::Complex;
using operator_rules::InPlace;
using operator_rules::TwoOperands;

// The two-operand rules: not a member, yields Yields by value, takes its
// operands by value, declared beside the type, noexcept (where noexcept).
#define COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, yields, name, beside)                          \
  constexpr auto COMPLEX_DEMO_JOIN(call, n) =                                                      \
      [](auto x, auto y) noexcept(noexcept(x op y)) -> decltype(x op y) { return x op y; };        \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) = [](auto x, auto y) -> decltype(x.operator op(y)) { \
    return x.operator op(y);                                                                       \
  };                                                                                               \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                     \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {   \
    return pointer;                                                                                \
  };                                                                                               \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                              \
      TwoOperands<decltype(COMPLEX_DEMO_JOIN(call, n)), decltype(COMPLEX_DEMO_JOIN(member, n)),    \
                  decltype(COMPLEX_DEMO_JOIN(named, n)), yields, COMPLEX_DEMO_OPERAND_##l,         \
                  COMPLEX_DEMO_OPERAND_##r>;                                                       \
  COMPLEX_DEMO_RULE(n, isFree,                                                                     \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || !COMPLEX_DEMO_JOIN(Rules, n)::kMember,   \
                    name                                                                           \
                    " is a member of Complex: the operators are free functions beside the "        \
                    "type, so that both operands are treated alike " COMPLEX_DEMO_WHY_FREE);       \
  COMPLEX_DEMO_RULE(n, yieldsANewValue,                                                            \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kYields,    \
                    name " must yield a new " #yields                                              \
                         ", by value: it makes a value of its own "                                \
                         "and changes neither operand " COMPLEX_DEMO_WHY_BY_VALUE);                \
  COMPLEX_DEMO_RULE(n, takesItsOperandsByValue,                                                    \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kMember ||  \
                        !COMPLEX_DEMO_JOIN(Rules, n)::kYields ||                                   \
                        COMPLEX_DEMO_JOIN(Rules, n)::kByValue ||                                   \
                        !COMPLEX_DEMO_JOIN(Rules, n)::kByReference,                                \
                    name                                                                           \
                    " takes an operand by reference: the operators take their operands by "        \
                    "value, as one takes a double " COMPLEX_DEMO_WHY_BY_VALUE);                    \
  COMPLEX_DEMO_RULE(                                                                               \
      n, isDeclaredBesideTheType,                                                                  \
      !(beside) || !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kMember ||   \
          !COMPLEX_DEMO_JOIN(Rules, n)::kYields || COMPLEX_DEMO_JOIN(Rules, n)::kByValue ||        \
          COMPLEX_DEMO_JOIN(Rules, n)::kByReference,                                               \
      name " is not declared as " #yields " operator" #op "(" COMPLEX_DEMO_OPERAND_NAME_##l        \
      ", " COMPLEX_DEMO_OPERAND_NAME_##r                                                           \
      ") in namespace complex_demo: the "                                                          \
      "operators are ordinary functions beside the type, not friends inside "                      \
      "it " COMPLEX_DEMO_WHY_BESIDE);                                                              \
  COMPLEX_DEMO_RULE(                                                                               \
      n, isNoexcept, !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kNoexcept, \
      name " is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);

#define COMPLEX_DEMO_NEW_RULES(n, op, l, r)                                                       \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, Complex, "operator" #op " (" #l " " #op " " #r ")", \
                                 true)

// -a with one operand: not a member, by value, a new value, noexcept.
#define COMPLEX_DEMO_UNARY_RULES(n, op)                                                           \
  constexpr auto COMPLEX_DEMO_JOIN(                                                               \
      call, n) = [](auto x) noexcept(noexcept(op x)) -> decltype(op x) { return op x; };          \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) = [](auto x) -> decltype(x.operator op()) {         \
    return x.operator op();                                                                       \
  };                                                                                              \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                    \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {  \
    return pointer;                                                                               \
  };                                                                                              \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                             \
      operator_rules::OneOperand<decltype(COMPLEX_DEMO_JOIN(call, n)),                            \
                                 decltype(COMPLEX_DEMO_JOIN(member, n)),                          \
                                 decltype(COMPLEX_DEMO_JOIN(named, n))>;                          \
  COMPLEX_DEMO_RULE(n, isFree,                                                                    \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || !COMPLEX_DEMO_JOIN(Rules, n)::kMember,  \
                    "operator" #op " (" #op                                                       \
                    "a) is a member of Complex: the operators are free "                          \
                    "functions beside the type " COMPLEX_DEMO_WHY_FREE);                          \
  COMPLEX_DEMO_RULE(n, takesItsOperandByValue,                                                    \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kMember || \
                        COMPLEX_DEMO_JOIN(Rules, n)::kByValue,                                    \
                    "operator" #op " (" #op "a) is not Complex operator" #op                      \
                    "(Complex) in "                                                               \
                    "namespace complex_demo: it takes its operand by value and yields a new "     \
                    "value " COMPLEX_DEMO_WHY_BY_VALUE);                                          \
  COMPLEX_DEMO_RULE(n, isNoexcept,                                                                \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kNoexcept, \
                    "operator" #op " (" #op                                                       \
                    "a) is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);

// a == b yields a bool; a != b may be the compiler's rewrite of !(a == b),
// which has no operator!= of its own to look at.
#define COMPLEX_DEMO_COMPARE_RULES(n, op, l, r) \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, bool, "operator" #op " (" #l " " #op " " #r ")", true)
#define COMPLEX_DEMO_REWRITTEN_RULES(n, op, l, r)                                              \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, bool, "operator" #op " (" #l " " #op " " #r ")", \
                                 false)

// The in-place rules: yields what it must, noexcept, and takes what it does
// not change by value, as a free function or (compound assignment) a member.
#define COMPLEX_DEMO_IN_PLACE_RULES(n, name, yields, free, members, member_sig, why, operands,     \
                                    declared)                                                      \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                              \
      InPlace<decltype(COMPLEX_DEMO_JOIN(call, n)), decltype(COMPLEX_DEMO_JOIN(member, n)),        \
              decltype(COMPLEX_DEMO_JOIN(named, n)), yields, free, member_sig, operands>;          \
  COMPLEX_DEMO_RULE(n, yieldsWhatItMust,                                                           \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kYields,    \
                    name " must yield " #yields ": " why);                                         \
  COMPLEX_DEMO_RULE(n, takesWhatItKeepsByValue,                                                    \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kFree ||    \
                        ((members) && COMPLEX_DEMO_JOIN(Rules, n)::kMember) ||                     \
                        !COMPLEX_DEMO_JOIN(Rules, n)::kYields,                                     \
                    name " is not declared as " declared                                           \
                         ": it takes a Complex& to change, and the "                               \
                         "rest by value " COMPLEX_DEMO_WHY_BY_VALUE);                              \
  COMPLEX_DEMO_RULE(                                                                               \
      n, isNoexcept, !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kNoexcept, \
      name " is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);

#define COMPLEX_DEMO_COMPOUND_RULES(n, op, r)                                                      \
  constexpr auto COMPLEX_DEMO_JOIN(call, n) =                                                      \
      [](auto& x, auto y) noexcept(noexcept(x op y)) -> decltype(x op y) { return x op y; };       \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) =                                                    \
      [](auto pointer, auto* object) -> decltype(static_cast<decltype(pointer)>(                   \
                                         &std::remove_pointer_t<decltype(object)>::operator op)) { \
    return pointer;                                                                                \
  };                                                                                               \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                     \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {   \
    return pointer;                                                                                \
  };                                                                                               \
  COMPLEX_DEMO_IN_PLACE_RULES(n, "operator" #op " (a " #op " " #r ")", Complex&,                   \
                              Complex& (*)(Complex&, COMPLEX_DEMO_OPERAND_##r), true,              \
                              Complex& (Complex::*)(COMPLEX_DEMO_OPERAND_##r),                     \
                              "a " #op " " #r " yields a itself, as a double's " #op               \
                              " does, "                                                            \
                              "so that (a " #op " " #r ") " #op " " #r                             \
                              " changes a twice " COMPLEX_DEMO_WHY_COMPOUND,                       \
                              std::tuple<COMPLEX_DEMO_OPERAND_##r>,                                \
                              "Complex& operator" #op "(Complex&, " COMPLEX_DEMO_OPERAND_NAME_##r  \
                              ") in namespace complex_demo, nor as its member Complex& "           \
                              "operator" #op "(" COMPLEX_DEMO_OPERAND_NAME_##r ")")

#define COMPLEX_DEMO_PREFIX_RULES(n, op)                                                           \
  constexpr auto COMPLEX_DEMO_JOIN(                                                                \
      call, n) = [](auto& x) noexcept(noexcept(op x)) -> decltype(op x) { return op x; };          \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) =                                                    \
      [](auto pointer, auto* object) -> decltype(static_cast<decltype(pointer)>(                   \
                                         &std::remove_pointer_t<decltype(object)>::operator op)) { \
    return pointer;                                                                                \
  };                                                                                               \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                     \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {   \
    return pointer;                                                                                \
  };                                                                                               \
  COMPLEX_DEMO_IN_PLACE_RULES(n, "operator" #op " (" #op "a)", Complex&, Complex& (*)(Complex&),   \
                              false, Complex& (Complex::*)(),                                      \
                              #op "a changes a and yields a itself, so that " #op "(" #op          \
                                  "a) changes it twice " COMPLEX_DEMO_WHY_POSTFIX,                 \
                              std::tuple<>,                                                        \
                              "Complex& operator" #op "(Complex&) in namespace complex_demo")

#define COMPLEX_DEMO_POSTFIX_RULES(n, op)                                                          \
  constexpr auto COMPLEX_DEMO_JOIN(                                                                \
      call, n) = [](auto& x) noexcept(noexcept(x op)) -> decltype(x op) { return x op; };          \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) =                                                    \
      [](auto pointer, auto* object) -> decltype(static_cast<decltype(pointer)>(                   \
                                         &std::remove_pointer_t<decltype(object)>::operator op)) { \
    return pointer;                                                                                \
  };                                                                                               \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                     \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {   \
    return pointer;                                                                                \
  };                                                                                               \
  COMPLEX_DEMO_IN_PLACE_RULES(                                                                     \
      n, "operator" #op " (a" #op ")", Complex, Complex (*)(Complex&, int), false,                 \
      Complex (Complex::*)(int),                                                                   \
      "a" #op                                                                                      \
      " yields a copy of a from before the change, by value, "                                     \
      "and the unused int tells it from " #op "a " COMPLEX_DEMO_WHY_POSTFIX,                       \
      std::tuple<>, "Complex operator" #op "(Complex&, int) in namespace complex_demo")

// out << a writes a and yields out, so that out << a << b writes both.
#define COMPLEX_DEMO_INSERT_RULES(n, op)                                                           \
  constexpr auto COMPLEX_DEMO_JOIN(                                                                \
      call, n) = [](std::ostream& out, auto x) -> decltype(out op x) { return out op x; };         \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                     \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) {   \
    return pointer;                                                                                \
  };                                                                                               \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                              \
      operator_rules::Inserts<decltype(COMPLEX_DEMO_JOIN(call, n)),                                \
                              decltype(COMPLEX_DEMO_JOIN(named, n))>;                              \
  COMPLEX_DEMO_RULE(n, yieldsTheStream,                                                            \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kYields,    \
                    "operator" #op " (out " #op                                                    \
                    " a) must yield std::ostream&, the stream "                                    \
                    "itself, so that out " #op " a " #op                                           \
                    " b writes both " COMPLEX_DEMO_WHY_BY_VALUE);                                  \
  COMPLEX_DEMO_RULE(n, takesTheValueByValue,                                                       \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || !COMPLEX_DEMO_JOIN(Rules, n)::kYields || \
                        COMPLEX_DEMO_JOIN(Rules, n)::kByValue,                                     \
                    "operator" #op " (out " #op " a) is not std::ostream& operator" #op            \
                    "(std::ostream&, Complex) in namespace complex_demo: the stream by "           \
                    "reference, the value by value " COMPLEX_DEMO_WHY_BY_VALUE);

// Each spelling's rules get names of their own, numbered.
#define COMPLEX_DEMO_RULE_NEW(op, l, r) COMPLEX_DEMO_NEW_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_UNARY(op) COMPLEX_DEMO_UNARY_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_COMPARE(op, l, r) COMPLEX_DEMO_COMPARE_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_REWRITTEN(op, l, r) COMPLEX_DEMO_REWRITTEN_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_COMPOUND(op, r) COMPLEX_DEMO_COMPOUND_RULES(__COUNTER__, op, r)
#define COMPLEX_DEMO_RULE_PREFIX(op) COMPLEX_DEMO_PREFIX_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_POSTFIX(op) COMPLEX_DEMO_POSTFIX_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_INSERT(op) COMPLEX_DEMO_INSERT_RULES(__COUNTER__, op)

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
  bool has;
  Outcome (*run)(Complex a, Complex b, double d);
};

template <bool kChanges, typename Call>
Entry entry(std::string_view expression, std::string_view name, Call /*call*/) {
  return {expression, name, std::is_invocable_v<Call, Complex&, Complex&, double&, std::ostream&>,
          &run<Call, kChanges>};
}

// Each spelling as an expression over the operands a, b, d and out.
#define COMPLEX_DEMO_CALL(kChanges, text, name, expression)                                        \
  entry<kChanges>(text, name,                                                                      \
                  []([[maybe_unused]] auto& a, [[maybe_unused]] auto& b, [[maybe_unused]] auto& d, \
                     [[maybe_unused]] auto& out) -> decltype(expression) { return expression; }),
#define COMPLEX_DEMO_CALL_NEW(op, l, r) \
  COMPLEX_DEMO_CALL(false, #l " " #op " " #r, "operator" #op " (" #l " " #op " " #r ")", l op r)
#define COMPLEX_DEMO_CALL_UNARY(op) \
  COMPLEX_DEMO_CALL(false, #op "a", "operator" #op " (" #op "a)", op a)
#define COMPLEX_DEMO_CALL_COMPOUND(op, r) \
  COMPLEX_DEMO_CALL(true, "a " #op " " #r, "operator" #op " (a " #op " " #r ")", a op r)
#define COMPLEX_DEMO_CALL_PREFIX(op) \
  COMPLEX_DEMO_CALL(true, #op "a", "operator" #op " (" #op "a)", op a)
#define COMPLEX_DEMO_CALL_POSTFIX(op) \
  COMPLEX_DEMO_CALL(true, "a" #op, "operator" #op " (a" #op ")", a op)
#define COMPLEX_DEMO_CALL_INSERT(op) \
  COMPLEX_DEMO_CALL(false, "out " #op " a", "operator" #op " (out " #op " a)", out op a)
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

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

// A case holds: its expression yields what it says, and leaves a as it says.
::testing::AssertionResult holds(const Case& row) {
  const Outcome got = evaluate(row.expression, row.a, row.b, row.d);
  if (!got.known) {
    return ::testing::AssertionFailure()
           << "no operator the checks know is written \"" << row.expression
           << "\": write it as tests/operator_spellings.h does (a and b Complex, d a double)";
  }
  if (!got.has) {
    return ::testing::AssertionFailure() << "Complex has no operator for " << row.expression;
  }
  const std::string wrong =
      wrongValue(row, got) + wrongTruth(row, got) + wrongText(row, got) + wrongOperand(row, got);
  if (!wrong.empty()) {
    return ::testing::AssertionFailure() << row.expression << wrong;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ComplexCases, EachGivesWhatItSays) {
  const std::vector<Case> all = complex_cases::cases();
  for (std::size_t n = 0; n < all.size(); ++n) {
    const ::testing::AssertionResult result = holds(all[n]);
    if (!result) {
      ADD_FAILURE() << "case " << n + 1 << " of tests/complex_cases.cpp: " << result.message();
    }
  }
}

TEST(ComplexCases, EveryOperatorHasCases) {
  const std::vector<Case> all = complex_cases::cases();
  for (const Entry& known : entries()) {
    bool named = false;
    for (const Case& row : all) {
      named = named || known.expression == row.expression;
    }
    if (known.has && !named) {
      ADD_FAILURE() << known.name << " has no case in tests/complex_cases.cpp: add one for "
                    << known.expression;
    }
  }
}
