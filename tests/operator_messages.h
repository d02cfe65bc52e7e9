// SPDX-License-Identifier: MIT
// The words of the checks' messages about an operator, in one place: the
// rules (operator_rules.h), the cases and the discarded-result check
// (compile_checks.cmake, which reads them through the preprocessor) say
// them, and the docs check holds the guides' quotes of them to them. Each is
// made of string literals, so that a static_assert can carry it: an
// operator's name and expression, and why, with a link to the design
// guide's reason. This file includes nothing.
#ifndef COMPLEX_DEMO_TESTS_OPERATOR_MESSAGES_H
#define COMPLEX_DEMO_TESTS_OPERATOR_MESSAGES_H

// NOLINTBEGIN(cppcoreguidelines-macro-usage): a message must be string literals

// An operator's expression, by kind (operator_spellings.h), and its name.
#define COMPLEX_DEMO_TEXT_NEW(op, l, r) #l " " #op " " #r
#define COMPLEX_DEMO_TEXT_UNARY(op) #op "a"
#define COMPLEX_DEMO_TEXT_COMPOUND(op, r) "a " #op " " #r
#define COMPLEX_DEMO_TEXT_PREFIX(op) #op "a"
#define COMPLEX_DEMO_TEXT_POSTFIX(op) "a" #op
#define COMPLEX_DEMO_TEXT_INSERT(op) "out " #op " a"
#define COMPLEX_DEMO_NAME(op, text) "operator" #op " (" text ")"

// The design guide's sections that give each rule's reason.
#define COMPLEX_DEMO_WHY_FREE "(docs/design.md#2-non-member-operators-so-that-d--c-works-like-c--d)"
#define COMPLEX_DEMO_WHY_BY_VALUE "(docs/design.md#3-operands-by-value-not-const)"
#define COMPLEX_DEMO_WHY_NOEXCEPT "(docs/design.md#4-constexpr-and-noexcept-everywhere-but-display)"
#define COMPLEX_DEMO_WHY_NODISCARD \
  "(docs/design.md#5-nodiscard-on-the-two-operand-operators-not-on-postfix)"
#define COMPLEX_DEMO_WHY_POSTFIX \
  "(docs/design.md#6-postfix-written-through-prefix-yielding-the-old-value)"
#define COMPLEX_DEMO_WHY_BESIDE \
  "(docs/design.md#14-everything-in-namespace-complex_demo-the-operators-beside-the-type)"
#define COMPLEX_DEMO_WHY_COMPOUND "(docs/exercises.md#1-compound-assignment-and--written-from-)"

// What is said of an operator of the header that no case names.
#define COMPLEX_DEMO_SAYS_NO_CASE(name, text) \
  name " has no case in tests/complex_cases.cpp: add one for " text
// Of an operator that yields a new value, whose result may be thrown away.
#define COMPLEX_DEMO_SAYS_NOT_NODISCARD(name, text)                \
  name " is not [[nodiscard]]: it yields a new value, which " text \
       "; on a line of its own throws away unseen " COMPLEX_DEMO_WHY_NODISCARD
// Of an operator that changes its operand, whose result may not go unused.
#define COMPLEX_DEMO_SAYS_NODISCARD(name, text)                                         \
  name " is [[nodiscard]], but " text                                                   \
       "; on a line of its own is how it is used: it changes its operand, and what it " \
       "yields may go unused " COMPLEX_DEMO_WHY_NODISCARD

// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_MESSAGES_H
