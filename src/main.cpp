// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Complex.h"

using complex_demo::Complex;

namespace {

// Displays value as one line and pushes it out at once, so that each line is
// its own write even when standard output is a file or a pipe. Returns false
// when the line could not be written; errno then holds the reason, or 0 when
// the stream failed without a system error behind it. Two doubles are cheap
// to copy: by value, as the operators take them.
bool writeLine(Complex value) {
  errno = 0;
  value.display();
  std::cout << '\n' << std::flush;
  return static_cast<bool>(std::cout);
}

}  // namespace

int main() {
  Complex c1(2.0, 2.0);
  const Complex c2(2.0, 4.0);
  Complex c3(0.0, 0.0);

  c3 = 2.0 + c2;
  bool written = writeLine(c3);  // 4+4i

  c3 = 4.0 - c1--;                     // c1-- yields (2, 2) and leaves c1 at (1, 1)
  written = written && writeLine(c3);  // 2-2i

  written = written && writeLine(c1);  // 1+1i

  // Nothing has touched errno since the failed line: && skipped the rest.
  if (!written) {
    const int reason = errno != 0 ? errno : EIO;
    std::cerr << "complex-demo: write error: " << std::strerror(reason) << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
