// SPDX-License-Identifier: MIT
// Compiled into each target that imports the module, with that target's
// own flags. The module's interface unit is compiled with the module's
// flags (installed, with the importing directory's), so without this file
// an importer's -ffinite-math-only or x87 arithmetic would meet none of the
// header's refusals.
#include <complex-demo/Complex.h>  // IWYU pragma: keep
