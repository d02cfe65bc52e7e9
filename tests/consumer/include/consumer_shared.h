// SPDX-License-Identifier: MIT
// The consumer's shared library, whose interface uses complex-demo's type.
#ifndef CONSUMER_SHARED_H
#define CONSUMER_SHARED_H

#include <complex-demo/Complex.h>

namespace consumer {

// Displays value from inside the shared library, after a round trip through
// every operator.
void show(complex_demo::Complex value);

// Throws value, for a caller outside the shared library to catch: the
// type's type_info must be one for the whole process.
[[noreturn]] void raise(complex_demo::Complex value);

}  // namespace consumer

#endif
