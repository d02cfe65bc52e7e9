// SPDX-License-Identifier: MIT
#include "consumer_shared.h"

// Every operator, so that an unoptimised build emits each of the header's
// inline functions into the library, where each must stay hidden. The steps
// undo each other exactly for the small values the programs pass.
void consumer::show(complex_demo::Complex value) {
  complex_demo::Complex c = (value + value) - value;
  c = 1.0 + ((c + 1.0) - 1.0);
  c = 1.0 - (1.0 - (c - 1.0));
  ++c;
  --c;
  c++;
  c--;
  (c - 0.0).display();
}

void consumer::raise(complex_demo::Complex value) { throw value; }
