#include "Complex.h"

#include <ios>
#include <iostream>

namespace {

// Puts back the format state that display changes, also when a write throws.
class FormatRestorer {
 public:
  explicit FormatRestorer(std::ios_base& stream)
      : stream_(stream),
        flags_(stream.flags()),
        precision_(stream.precision()),
        width_(stream.width()) {}
  FormatRestorer(const FormatRestorer&) = delete;
  FormatRestorer& operator=(const FormatRestorer&) = delete;
  FormatRestorer(FormatRestorer&&) = delete;
  FormatRestorer& operator=(FormatRestorer&&) = delete;
  ~FormatRestorer() {
    stream_.flags(flags_);
    stream_.precision(precision_);
    stream_.width(width_);
  }

 private:
  std::ios_base& stream_;
  std::ios_base::fmtflags flags_;
  std::streamsize precision_;
  std::streamsize width_;
};

}  // namespace

void Complex::display() const {
  std::ostream& out = std::cout;
  const FormatRestorer restorer(out);
  // The default form: no flags (so general notation), six digits, width 0.
  // With width 0 the fill character is never used and stays untouched.
  out.flags(std::ios_base::fmtflags{});
  out.precision(6);
  out.width(0);
  // The one comparison decides the sign text: -0.0 >= 0.0 holds, so
  // negative zero gets "+" and shows as "+-0"; NaN compares false and gets
  // none, its own spelling following the real part directly.
  out << real << (imag >= 0.0 ? "+" : "") << imag << 'i';
}
