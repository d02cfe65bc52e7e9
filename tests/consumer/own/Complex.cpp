// SPDX-License-Identifier: MIT
#include "own/Complex.h"

#include <iostream>

// Writes no newline, so the caller can continue the line.
void Complex::display() const { std::cout << "theirs(" << re << ", " << im << ")"; }
