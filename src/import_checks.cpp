// SPDX-License-Identifier: MIT
// Compiled into each target of a build that imports the module, with that
// target's own flags. The module's interface unit is compiled once, with
// the module's flags, so without this file an importer's -ffinite-math-only
// or x87 arithmetic would meet none of the header's refusals.
#include <complex-demo/Complex.h>  // IWYU pragma: keep
