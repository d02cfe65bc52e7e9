// SPDX-License-Identifier: MIT
// The consumer's own complex type: global, with a guard as plain as its name.
#ifndef COMPLEX_H
#define COMPLEX_H

struct Complex {
  double re;
  double im;
  void display() const;
};

#endif
