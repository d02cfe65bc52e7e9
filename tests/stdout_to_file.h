// SPDX-License-Identifier: MIT
// Test helper: sends the process's real standard output to a file.
#ifndef COMPLEX_DEMO_TESTS_STDOUT_TO_FILE_H
#define COMPLEX_DEMO_TESTS_STDOUT_TO_FILE_H

#if defined(_WIN32)
#include <io.h>  // _dup, _dup2, _close
#else
// fileno is POSIX, declared in <stdio.h> and not in <cstdio>.
#include <stdio.h>   // NOLINT(modernize-deprecated-headers)
#include <unistd.h>  // dup, dup2, close
#endif

#include <array>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <string>

// The file descriptor calls, by their names on each platform.
namespace fd {
#if defined(_WIN32)
inline int duplicate(int descriptor) { return ::_dup(descriptor); }
inline int duplicateTo(int descriptor, int target) { return ::_dup2(descriptor, target); }
inline int of(std::FILE* file) { return ::_fileno(file); }
inline int close(int descriptor) { return ::_close(descriptor); }
#else
inline int duplicate(int descriptor) { return ::dup(descriptor); }
inline int duplicateTo(int descriptor, int target) { return ::dup2(descriptor, target); }
inline int of(std::FILE* file) { return ::fileno(file); }
inline int close(int descriptor) { return ::close(descriptor); }
#endif
}  // namespace fd

// Points the process's standard output, file descriptor 1, at a temporary
// file for its lifetime, so that the real std::cout, synchronized with C's
// stdout, can be written to and read back.
class StdoutToFile {
 public:
  StdoutToFile() : file_(std::tmpfile()) {
    flushAll();
    if (file_ != nullptr) {
      saved_ = fd::duplicate(1);
      // dup2 gives the new descriptor on POSIX and 0 on Windows; -1 is failure.
      redirected_ = saved_ >= 0 && fd::duplicateTo(fd::of(file_), 1) != -1;
    }
  }
  StdoutToFile(const StdoutToFile&) = delete;
  StdoutToFile& operator=(const StdoutToFile&) = delete;
  StdoutToFile(StdoutToFile&&) = delete;
  StdoutToFile& operator=(StdoutToFile&&) = delete;
  ~StdoutToFile() {
    restore();
    if (file_ != nullptr) {
      // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the one owner of a C FILE closes it.
      static_cast<void>(std::fclose(file_));
    }
  }

  [[nodiscard]] bool ready() const { return redirected_; }

  // Gives standard output back and returns all that was written to it.
  std::string finish() {
    restore();
    std::string text;
    if (file_ != nullptr) {
      if (std::fseek(file_, 0, SEEK_SET) != 0) {
        return text;
      }
      std::array<char, 4096> chunk{};
      std::size_t got = 0;
      while ((got = std::fread(chunk.data(), 1, chunk.size(), file_)) > 0) {
        text.append(chunk.data(), got);
      }
    }
    return text;
  }

 private:
  static void flushAll() {
    std::cout.flush();
    static_cast<void>(std::fflush(stdout));
  }

  void restore() {
    if (saved_ >= 0) {
      flushAll();
      static_cast<void>(fd::duplicateTo(saved_, 1));
      fd::close(saved_);
      saved_ = -1;
    }
  }

  std::FILE* file_;
  int saved_ = -1;
  bool redirected_ = false;
};

#endif  // COMPLEX_DEMO_TESTS_STDOUT_TO_FILE_H
