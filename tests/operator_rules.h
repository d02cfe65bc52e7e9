// SPDX-License-Identifier: MIT
// The checks' own machinery, which a change to the type never edits. For
// each spelling in operator_spellings.h they ask the compiler whether
// Complex has that operator; operator_rules.cpp holds each one it has to the
// type's conventions at compile time, and runs the cases of complex_cases.cpp
// through them. So an operator added to src/Complex.h is found and checked
// with no edit here.
#ifndef COMPLEX_DEMO_TESTS_OPERATOR_RULES_H
#define COMPLEX_DEMO_TESTS_OPERATOR_RULES_H

#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Complex.h"
#include "operator_messages.h"

// One overload of each operator for a type of the checks' own, so that
// complex_demo::operator* names an overload set even where Complex has no *,
// and a check can ask whether a given signature is among it. Declared only:
// nothing calls them.
namespace complex_demo {
struct OperatorRulesProbe {};
void operator+(OperatorRulesProbe, OperatorRulesProbe);
void operator-(OperatorRulesProbe, OperatorRulesProbe);
void operator*(OperatorRulesProbe, OperatorRulesProbe);
void operator/(OperatorRulesProbe, OperatorRulesProbe);
void operator==(OperatorRulesProbe, OperatorRulesProbe);
void operator!=(OperatorRulesProbe, OperatorRulesProbe);
void operator+=(OperatorRulesProbe, OperatorRulesProbe);
void operator-=(OperatorRulesProbe, OperatorRulesProbe);
void operator*=(OperatorRulesProbe, OperatorRulesProbe);
void operator/=(OperatorRulesProbe, OperatorRulesProbe);
void operator++(OperatorRulesProbe);
void operator--(OperatorRulesProbe);
void operator<<(OperatorRulesProbe, OperatorRulesProbe);
}  // namespace complex_demo

// The operands' types and names, by the letter an expression names them with.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): the rules paste them to the letters
#define COMPLEX_DEMO_OPERAND_a complex_demo::Complex
#define COMPLEX_DEMO_OPERAND_b complex_demo::Complex
#define COMPLEX_DEMO_OPERAND_d double
#define COMPLEX_DEMO_OPERAND_NAME_a "Complex"
#define COMPLEX_DEMO_OPERAND_NAME_b "Complex"
#define COMPLEX_DEMO_OPERAND_NAME_d "double"
// NOLINTEND(cppcoreguidelines-macro-usage)

namespace operator_rules {

using complex_demo::Complex;

// What F yields for Args, or void where it cannot be called with them.
template <typename F, typename... Args>
struct ResultOf {
  using type = void;
};
template <typename F, typename... Args>
  requires std::is_invocable_v<F, Args...>
struct ResultOf<F, Args...> {
  using type = std::invoke_result_t<F, Args...>;
};

// Named can be called with a null pointer of a signature when
// complex_demo::operator OP has an overload of exactly that signature.
template <typename Named, typename... Signatures>
constexpr bool namesAny = (std::is_invocable_v<Named, Signatures> || ...);

// An overload of Result (L, R) that takes a Complex (or the double) by
// reference instead.
template <typename Result, typename Named, typename L, typename R>
constexpr bool takesByReference =
    namesAny<Named, Result (*)(const L&, R), Result (*)(L&, R), Result (*)(L, const R&),
             Result (*)(L, R&), Result (*)(const L&, const R&), Result (*)(L&, R&),
             Result (*)(const L&, R&), Result (*)(L&, const R&)>;

// The rules a two-operand operator is held to: Call is `x op y`, Member
// `x.operator op(y)`, Named the overload set complex_demo::operator op.
template <typename Call, typename Member, typename Named, typename Yields, typename L, typename R>
struct TwoOperands {
  static constexpr bool kHas = std::is_invocable_v<Call, L, R>;
  static constexpr bool kMember = std::is_invocable_v<Member, L, R>;
  static constexpr bool kYields = std::is_same_v<typename ResultOf<Call, L, R>::type, Yields>;
  static constexpr bool kNoexcept = std::is_nothrow_invocable_v<Call, L, R>;
  static constexpr bool kByValue = std::is_invocable_v<Named, Yields (*)(L, R)>;
  static constexpr bool kByReference = takesByReference<Yields, Named, L, R>;
};

// The rules a one-operand operator (-a) is held to, as TwoOperands says.
template <typename Call, typename Member, typename Named>
struct OneOperand {
  static constexpr bool kHas = std::is_invocable_v<Call, Complex>;
  static constexpr bool kMember = std::is_invocable_v<Member, Complex>;
  static constexpr bool kNoexcept = std::is_nothrow_invocable_v<Call, Complex>;
  static constexpr bool kByValue = std::is_invocable_v<Named, Complex (*)(Complex)>;
};

// The rules out << a is held to: Call is `out << x` for a std::ostream& out.
template <typename Call, typename Named>
struct Inserts {
  static constexpr bool kHas = std::is_invocable_v<Call, std::ostream&, Complex>;
  static constexpr bool kYields =
      std::is_same_v<typename ResultOf<Call, std::ostream&, Complex>::type, std::ostream&>;
  static constexpr bool kByValue =
      std::is_invocable_v<Named, std::ostream& (*)(std::ostream&, Complex)>;
};

// The rules an operator that changes its operand a is held to, with Call
// `op x`, `x op` or `x op y` on a Complex& x: Yields is what it must yield,
// Free and Member the exact signatures it may have.
template <typename Call, typename Member, typename Named, typename Yields, typename Free,
          typename MemberSignature, typename Operands>
struct InPlace;
template <typename Call, typename Member, typename Named, typename Yields, typename Free,
          typename MemberSignature, typename... Operands>
struct InPlace<Call, Member, Named, Yields, Free, MemberSignature, std::tuple<Operands...>> {
  static constexpr bool kHas = std::is_invocable_v<Call, Complex&, Operands...>;
  static constexpr bool kYields =
      std::is_same_v<typename ResultOf<Call, Complex&, Operands...>::type, Yields>;
  static constexpr bool kNoexcept = std::is_nothrow_invocable_v<Call, Complex&, Operands...>;
  static constexpr bool kFree = std::is_invocable_v<Named, Free>;
  static constexpr bool kMember = std::is_invocable_v<Member, MemberSignature, Complex*>;
};

}  // namespace operator_rules

namespace operator_rules {

// The cases of tests/complex_cases.cpp run through the operators: what is
// wrong with each case that fails, and with each operator of the header
// that no case names (both empty when all is well).
std::vector<std::string> casesThatFail();
std::vector<std::string> operatorsWithoutCases();

}  // namespace operator_rules

// The rules are made by macros: an operator's token can be spelt nowhere
// else, and a static_assert's message must be one string literal.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define COMPLEX_DEMO_JOIN2(x, y) x##y
#define COMPLEX_DEMO_JOIN(x, y) COMPLEX_DEMO_JOIN2(x, y)

// Whoever expands the rules defines what a rule becomes,
// COMPLEX_DEMO_RULE(n, rule, holds, message), and what a message another
// check gives of the operator becomes, COMPLEX_DEMO_ALSO(message):
// operator_rules.cpp a static_assert and nothing, the docs check each
// message alone.

// named(pointer) is valid where complex_demo::operator op has an overload
// of pointer's exact signature; member(pointer, object) where the class
// object points to has such a member operator op.
#define COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                      \
  constexpr auto COMPLEX_DEMO_JOIN(named, n) =                                                   \
      [](auto pointer) -> decltype(static_cast<decltype(pointer)>(&complex_demo::operator op)) { \
    return pointer;                                                                              \
  };
#define COMPLEX_DEMO_MEMBER_NAMED(n, op)                                                           \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) =                                                    \
      [](auto pointer, auto* object) -> decltype(static_cast<decltype(pointer)>(                   \
                                         &std::remove_pointer_t<decltype(object)>::operator op)) { \
    return pointer;                                                                                \
  };

// The two-operand rules: not a member, yields Yields by value, takes its
// operands by value, declared beside the type, noexcept (where noexcept).
#define COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, yields, name, beside, says_discarded)          \
  constexpr auto COMPLEX_DEMO_JOIN(call, n) =                                                      \
      [](auto x, auto y) noexcept(noexcept(x op y)) -> decltype(x op y) { return x op y; };        \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) = [](auto x, auto y) -> decltype(x.operator op(y)) { \
    return x.operator op(y);                                                                       \
  };                                                                                               \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                              \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                              \
      operator_rules::TwoOperands<decltype(COMPLEX_DEMO_JOIN(call, n)),                            \
                                  decltype(COMPLEX_DEMO_JOIN(member, n)),                          \
                                  decltype(COMPLEX_DEMO_JOIN(named, n)), yields,                   \
                                  COMPLEX_DEMO_OPERAND_##l, COMPLEX_DEMO_OPERAND_##r>;             \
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
      name " is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);             \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NO_CASE(name, COMPLEX_DEMO_TEXT_NEW(op, l, r)))              \
  COMPLEX_DEMO_ALSO(says_discarded(name, COMPLEX_DEMO_TEXT_NEW(op, l, r)))

// says_discarded is what the discarded-result check says of each: a
// rewritten a != b may warn or not, and is said nothing of.
#define COMPLEX_DEMO_SAYS_NOTHING(name, text) ""
#define COMPLEX_DEMO_NEW_RULES(n, op, l, r)                                                    \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, Complex,                                         \
                                 COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_NEW(op, l, r)), true, \
                                 COMPLEX_DEMO_SAYS_NOT_NODISCARD)

// -a with one operand: not a member, by value, a new value, noexcept.
#define COMPLEX_DEMO_UNARY_RULES(n, op)                                                             \
  constexpr auto COMPLEX_DEMO_JOIN(                                                                 \
      call, n) = [](auto x) noexcept(noexcept(op x)) -> decltype(op x) { return op x; };            \
  constexpr auto COMPLEX_DEMO_JOIN(member, n) = [](auto x) -> decltype(x.operator op()) {           \
    return x.operator op();                                                                         \
  };                                                                                                \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                               \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                               \
      operator_rules::OneOperand<decltype(COMPLEX_DEMO_JOIN(call, n)),                              \
                                 decltype(COMPLEX_DEMO_JOIN(member, n)),                            \
                                 decltype(COMPLEX_DEMO_JOIN(named, n))>;                            \
  COMPLEX_DEMO_RULE(n, isFree,                                                                    \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || !COMPLEX_DEMO_JOIN(Rules, n)::kMember,  \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_UNARY(op))                            \
                    " is a member of Complex: the operators are free "                            \
                    "functions beside the type " COMPLEX_DEMO_WHY_FREE); \
  COMPLEX_DEMO_RULE(                                                                                \
      n, takesItsOperandByValue,                                                                    \
      !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kMember ||                 \
          COMPLEX_DEMO_JOIN(Rules, n)::kByValue,                                                    \
      COMPLEX_DEMO_NAME(                                                                            \
          op, COMPLEX_DEMO_TEXT_UNARY(                                                              \
                  op)) " is not Complex operator" #op                                               \
                       "(Complex) in "                                                              \
                       "namespace complex_demo: it takes its operand by value and yields a new "    \
                       "value " COMPLEX_DEMO_WHY_BY_VALUE);                                         \
  COMPLEX_DEMO_RULE(                                                                                \
      n, isNoexcept, !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kNoexcept,  \
      COMPLEX_DEMO_NAME(                                                                            \
          op, COMPLEX_DEMO_TEXT_UNARY(                                                              \
                  op)) " is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);  \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NO_CASE(COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_UNARY(op)),   \
                                              COMPLEX_DEMO_TEXT_UNARY(op)))                         \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NOT_NODISCARD(                                                \
      COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_UNARY(op)), COMPLEX_DEMO_TEXT_UNARY(op)))

// a == b yields a bool; a != b may be the compiler's rewrite of !(a == b),
// which has no operator!= of its own to look at.
#define COMPLEX_DEMO_COMPARE_RULES(n, op, l, r)                                                \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, bool,                                            \
                                 COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_NEW(op, l, r)), true, \
                                 COMPLEX_DEMO_SAYS_NOT_NODISCARD)
#define COMPLEX_DEMO_REWRITTEN_RULES(n, op, l, r)                                               \
  COMPLEX_DEMO_TWO_OPERAND_RULES(n, op, l, r, bool,                                             \
                                 COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_NEW(op, l, r)), false, \
                                 COMPLEX_DEMO_SAYS_NOTHING)

// The in-place rules: yields what it must, noexcept, and takes what it does
// not change by value, as a free function or (compound assignment) a member.
#define COMPLEX_DEMO_IN_PLACE_RULES(n, name, yields, free, members, member_sig, why, operands,     \
                                    declared, text)                                                \
  using COMPLEX_DEMO_JOIN(Rules, n) = operator_rules::InPlace<                                     \
      decltype(COMPLEX_DEMO_JOIN(call, n)), decltype(COMPLEX_DEMO_JOIN(member, n)),                \
      decltype(COMPLEX_DEMO_JOIN(named, n)), yields, free, member_sig, operands>;                  \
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
      name " is not noexcept: the arithmetic cannot fail " COMPLEX_DEMO_WHY_NOEXCEPT);             \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NO_CASE(name, text))                                         \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NODISCARD(name, text))

#define COMPLEX_DEMO_COMPOUND_RULES(n, op, r)                                                     \
  constexpr auto COMPLEX_DEMO_JOIN(call, n) =                                                     \
      [](auto& x, auto y) noexcept(noexcept(x op y)) -> decltype(x op y) { return x op y; };      \
  COMPLEX_DEMO_MEMBER_NAMED(n, op)                                                                \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                             \
  COMPLEX_DEMO_IN_PLACE_RULES(n, COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_COMPOUND(op, r)),        \
                              Complex&, Complex& (*)(Complex&, COMPLEX_DEMO_OPERAND_##r), true,   \
                              Complex& (Complex::*)(COMPLEX_DEMO_OPERAND_##r),                    \
                              "a " #op " " #r " yields a itself, as a double's " #op              \
                              " does, "                                                           \
                              "so that (a " #op " " #r ") " #op " " #r                            \
                              " changes a twice " COMPLEX_DEMO_WHY_COMPOUND,                      \
                              std::tuple<COMPLEX_DEMO_OPERAND_##r>,                               \
                              "Complex& operator" #op "(Complex&, " COMPLEX_DEMO_OPERAND_NAME_##r \
                              ") in namespace complex_demo, nor as its member Complex& "          \
                              "operator" #op "(" COMPLEX_DEMO_OPERAND_NAME_##r ")",               \
                              COMPLEX_DEMO_TEXT_COMPOUND(op, r))

#define COMPLEX_DEMO_PREFIX_RULES(n, op)                                                        \
  constexpr auto COMPLEX_DEMO_JOIN(                                                             \
      call, n) = [](auto& x) noexcept(noexcept(op x)) -> decltype(op x) { return op x; };       \
  COMPLEX_DEMO_MEMBER_NAMED(n, op)                                                              \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                           \
  COMPLEX_DEMO_IN_PLACE_RULES(n, COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_PREFIX(op)), Complex&, \
                              Complex& (*)(Complex&), false, Complex& (Complex::*)(),           \
                              #op "a changes a and yields a itself, so that " #op "(" #op       \
                                  "a) changes it twice " COMPLEX_DEMO_WHY_POSTFIX,              \
                              std::tuple<>,                                                     \
                              "Complex& operator" #op "(Complex&) in namespace complex_demo",   \
                              COMPLEX_DEMO_TEXT_PREFIX(op))

#define COMPLEX_DEMO_POSTFIX_RULES(n, op)                                                 \
  constexpr auto COMPLEX_DEMO_JOIN(                                                       \
      call, n) = [](auto& x) noexcept(noexcept(x op)) -> decltype(x op) { return x op; }; \
  COMPLEX_DEMO_MEMBER_NAMED(n, op)                                                        \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                     \
  COMPLEX_DEMO_IN_PLACE_RULES(                                                            \
      n, COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_POSTFIX(op)), Complex,                   \
      Complex (*)(Complex&, int), false, Complex (Complex::*)(int),                       \
      "a" #op                                                                             \
      " yields a copy of a from before the change, by value, "                            \
      "and the unused int tells it from " #op "a " COMPLEX_DEMO_WHY_POSTFIX,              \
      std::tuple<>, "Complex operator" #op "(Complex&, int) in namespace complex_demo",   \
      COMPLEX_DEMO_TEXT_POSTFIX(op))

// out << a writes a and yields out, so that out << a << b writes both.
#define COMPLEX_DEMO_INSERT_RULES(n, op)                                                             \
  constexpr auto COMPLEX_DEMO_JOIN(                                                                  \
      call, n) = [](std::ostream& out, auto x) -> decltype(out op x) { return out op x; };           \
  COMPLEX_DEMO_NAMESPACE_NAMED(n, op)                                                                \
  using COMPLEX_DEMO_JOIN(Rules, n) =                                                                \
      operator_rules::Inserts<decltype(COMPLEX_DEMO_JOIN(call, n)),                                  \
                              decltype(COMPLEX_DEMO_JOIN(named, n))>;                                \
  COMPLEX_DEMO_RULE(n, yieldsTheStream,                                                            \
                    !COMPLEX_DEMO_JOIN(Rules, n)::kHas || COMPLEX_DEMO_JOIN(Rules, n)::kYields,    \
                    COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_INSERT(op))                            \
                    " must yield std::ostream&, the stream "                                       \
                    "itself, so that out " #op " a " #op                                           \
                    " b writes both " COMPLEX_DEMO_WHY_BY_VALUE); \
  COMPLEX_DEMO_RULE(                                                                                 \
      n, takesTheValueByValue,                                                                       \
      !COMPLEX_DEMO_JOIN(Rules, n)::kHas || !COMPLEX_DEMO_JOIN(Rules, n)::kYields ||                 \
          COMPLEX_DEMO_JOIN(Rules, n)::kByValue,                                                     \
      COMPLEX_DEMO_NAME(                                                                             \
          op, COMPLEX_DEMO_TEXT_INSERT(                                                              \
                  op)) " is not std::ostream& operator" #op                                          \
                       "(std::ostream&, Complex) in namespace complex_demo: the stream by "          \
                       "reference, the value by value " COMPLEX_DEMO_WHY_BY_VALUE);                  \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NO_CASE(COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_INSERT(op)),   \
                                              COMPLEX_DEMO_TEXT_INSERT(op)))                         \
  COMPLEX_DEMO_ALSO(COMPLEX_DEMO_SAYS_NODISCARD(                                                     \
      COMPLEX_DEMO_NAME(op, COMPLEX_DEMO_TEXT_INSERT(op)), COMPLEX_DEMO_TEXT_INSERT(op)))

// Each spelling's rules get names of their own, numbered.
#define COMPLEX_DEMO_RULE_NEW(op, l, r) COMPLEX_DEMO_NEW_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_UNARY(op) COMPLEX_DEMO_UNARY_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_COMPARE(op, l, r) COMPLEX_DEMO_COMPARE_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_REWRITTEN(op, l, r) COMPLEX_DEMO_REWRITTEN_RULES(__COUNTER__, op, l, r)
#define COMPLEX_DEMO_RULE_COMPOUND(op, r) COMPLEX_DEMO_COMPOUND_RULES(__COUNTER__, op, r)
#define COMPLEX_DEMO_RULE_PREFIX(op) COMPLEX_DEMO_PREFIX_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_POSTFIX(op) COMPLEX_DEMO_POSTFIX_RULES(__COUNTER__, op)
#define COMPLEX_DEMO_RULE_INSERT(op) COMPLEX_DEMO_INSERT_RULES(__COUNTER__, op)

// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_RULES_H
