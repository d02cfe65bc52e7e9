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
#include <tuple>
#include <type_traits>

#include "Complex.h"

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

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_RULES_H
