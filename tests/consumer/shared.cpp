// SPDX-License-Identifier: MIT
#include "consumer_shared.h"

void consumer::show(complex_demo::Complex value) { value.display(); }
