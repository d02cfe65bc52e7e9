// SPDX-License-Identifier: MIT
// Every operator the checks look for in Complex, one a line: the kind of
// operator, its token, and the operands it is written with, by name (a and
// b are Complex values, d a double, out a std::ostream&; the in-place forms
// change a). Which of them Complex has, the checks find out from the header
// for themselves; a new operator needs a line here only if it is a spelling
// no line names. Whoever expands the list defines what each kind becomes:
//
//   NEW(op, left, right)  left op right, a new Complex
//   UNARY(op)             op a, a new Complex
//   COMPARE(op, l, r)     l op r, a bool
//   REWRITTEN(op, l, r)   l op r, a bool, which C++20 also finds as !(l == r)
//   COMPOUND(op, right)   a op right, which changes a and yields it
//   PREFIX(op)            op a, which changes a and yields it
//   POSTFIX(op)           a op, which changes a and yields its old value
//   INSERT(op)            out op a, which writes a and yields out
#ifndef COMPLEX_DEMO_TESTS_OPERATOR_SPELLINGS_H
#define COMPLEX_DEMO_TESTS_OPERATOR_SPELLINGS_H

// clang-format off
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): a list that each user expands its own way
#define COMPLEX_DEMO_OPERATOR_SPELLINGS(NEW, UNARY, COMPARE, REWRITTEN, COMPOUND, PREFIX, POSTFIX, INSERT) \
  NEW(+, a, b) \
  NEW(-, a, b) \
  NEW(*, a, b) \
  NEW(/, a, b) \
  NEW(+, a, d) \
  NEW(-, a, d) \
  NEW(*, a, d) \
  NEW(/, a, d) \
  NEW(+, d, a) \
  NEW(-, d, a) \
  NEW(*, d, a) \
  NEW(/, d, a) \
  UNARY(-) \
  UNARY(+) \
  COMPARE(==, a, b) \
  REWRITTEN(!=, a, b) \
  COMPOUND(+=, b) \
  COMPOUND(-=, b) \
  COMPOUND(*=, b) \
  COMPOUND(/=, b) \
  COMPOUND(+=, d) \
  COMPOUND(-=, d) \
  COMPOUND(*=, d) \
  COMPOUND(/=, d) \
  PREFIX(++) \
  PREFIX(--) \
  POSTFIX(++) \
  POSTFIX(--) \
  INSERT(<<)
// clang-format on

#endif  // COMPLEX_DEMO_TESTS_OPERATOR_SPELLINGS_H
