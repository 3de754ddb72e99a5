#pragma once

#include <string>

namespace tq {

/// Reads one runner line from left to right: the command word, then its arguments. A word ends
/// at a blank or a tab; a command's last argument (read after `last()`) is all that is left of the
/// line, trimmed: `set heroName Jan Kowalski` names the hero "Jan Kowalski", `click Nope Nope`
/// looks for an element "Nope Nope". Each read throws RunnerError with the runner's message; a
/// `{}` in a message stands for the argument as written.
class CommandArgs {
 public:
  /// The arguments of one runner line, to be read one by one from its start.
  explicit CommandArgs(const std::string& line);

  /// A blank line or a comment (`#` first): nothing to run.
  bool blank() const;
  /// Nothing is left to read.
  bool empty() const;

  /// Makes the next read take all that is left of the line, not one word.
  CommandArgs& last() {
    last_ = true;
    return *this;
  }
  /// The next word ("" when nothing is left), or with `last()` all that is left.
  std::string word();
  /// All that is left (trimmed): `last().word()`.
  std::string rest() { return last().word(); }
  /// The line after the word read last, as typed: blanks inside and at the end kept, only the
  /// one blank after the word and the line's end (\r) dropped (`text NAME REST-OF-LINE`).
  std::string rawRest() const;
  /// The argument read last, as written.
  const std::string& text() const { return text_; }

  /// A whole number: "expected a whole number for WHAT: '...'"; outside lo..hi, `tooFar`.
  long long integer(const std::string& what, long long lo, long long hi, const std::string& tooFar);
  /// Any whole number that fits 64 bits.
  long long integer(const std::string& what);
  /// A decimal number read as a stream reads T (no blanks around it): `notANumber` if it is none,
  /// `tooFar` outside lo..hi.
  template <class T>
  T decimal(double lo, double hi, const std::string& notANumber, const std::string& tooFar);
  /// True|true|1|-1 or False|false|0; `notATruth` otherwise.
  bool truth(const std::string& notATruth);

  /// A runner message: `message` with its `{}` replaced by `text`.
  static std::string say(const std::string& message, const std::string& text);
  /// Whether `s` is a whole number (decimal, an optional '-', nothing else), written to `out`.
  static bool wholeNumber(const std::string& s, long long& out);

 private:
  std::string line_;
  size_t pos_ = 0;      ///< where the next read starts
  size_t end_ = 0;      ///< the line's end without its trailing blanks
  size_t wordEnd_ = 0;  ///< just after the argument read last
  bool last_ = false;
  std::string text_;
};

extern template float CommandArgs::decimal<float>(double, double, const std::string&, const std::string&);
extern template double CommandArgs::decimal<double>(double, double, const std::string&, const std::string&);

}  // namespace tq
