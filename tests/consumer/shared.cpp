// SPDX-License-Identifier: MIT
#include "consumer_shared.h"

// An operator too, so that an unoptimised build emits one of the header's
// inline functions into the library.
void consumer::show(complex_demo::Complex value) { (value - 0.0).display(); }
