// SPDX-License-Identifier: MIT
// Test helper: captures what is written to std::cout.
#ifndef COMPLEX_DEMO_TESTS_COUT_CAPTURE_H
#define COMPLEX_DEMO_TESTS_COUT_CAPTURE_H

#include <ios>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

// Sends std::cout to a string for its lifetime, then gives back the buffer
// and every piece of format and error state the test may have changed.
class CoutCapture {
 public:
  CoutCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) { saved_.copyfmt(std::cout); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;
  CoutCapture(CoutCapture&&) = delete;
  CoutCapture& operator=(CoutCapture&&) = delete;
  ~CoutCapture() {
    std::cout.exceptions(std::ios_base::goodbit);
    std::cout.rdbuf(previous_);
    std::cout.copyfmt(saved_);
    std::cout.clear();
  }

  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* previous_;
  std::ios saved_{nullptr};
};

#endif  // COMPLEX_DEMO_TESTS_COUT_CAPTURE_H
