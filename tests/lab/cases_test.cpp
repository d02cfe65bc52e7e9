// SPDX-License-Identifier: MIT
// The lab's tests of its table of cases.
#include <string>

#include <gtest/gtest.h>

#include "operator_rules.h"

// After operator_rules.h, whose functions they call.
#include "complex_cases_tests.inc"
