// SPDX-License-Identifier: MIT
#include <complex-demo/Complex.h>

// C linkage keeps the name unmangled, so dlsym finds "plugin_show".
extern "C" void plugin_show() {
  const complex_demo::Complex value(2.5, -2.0);
  value.display();
}
