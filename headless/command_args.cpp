/*
 * Splits one runner line into its command word and arguments by moving a read position forward
 * through the line, and turns each argument into a whole number, a decimal, a truth or text. Each
 * conversion throws RunnerError with the caller's message when the argument does not fit. The
 * constructor fixes the line's end before any read. word() then advances pos_ and records wordEnd_
 * and text_, so rawRest() and text() mean something only after a read.
 */
#include "headless/command_args.h"

#include <charconv>
#include <sstream>

#include "headless/runner.h"

namespace tq {

namespace {

constexpr const char* kBlanks = " \t\r\n";

}  // namespace

CommandArgs::CommandArgs(const std::string& line) : line_(line) {
  // Trailing blanks are cut once here, so every read stops at end_ and a last argument never
  // carries them: for "set x 5  \r\n" end_ falls just after the '5'.
  const size_t lastChar = line_.find_last_not_of(kBlanks);
  end_ = lastChar == std::string::npos ? 0 : lastChar + 1;
}

bool CommandArgs::blank() const {
  const size_t at = line_.find_first_not_of(kBlanks);
  // Looks from the line's start, not from pos_, so the answer is about the whole line whatever has
  // already been read.
  return at == std::string::npos || at >= end_ || line_[at] == '#';
}

bool CommandArgs::empty() const {
  const size_t at = line_.find_first_not_of(kBlanks, pos_);
  return at == std::string::npos || at >= end_;
}

std::string CommandArgs::word() {
  size_t from = line_.find_first_not_of(kBlanks, pos_);
  // With nothing left, from lands on end_ and the word is empty, so reading past the end keeps
  // returning "".
  if (from == std::string::npos || from > end_) from = end_;
  // Only a blank or a tab ends a word; the last argument runs to the line's end.
  size_t to = last_ ? std::string::npos : line_.find_first_of(" \t", from);
  if (to == std::string::npos || to > end_) to = end_;
  text_ = line_.substr(from, to - from);
  wordEnd_ = to;
  // Steps over only the one separator after the word; any further blanks are skipped by the next
  // read's find_first_not_of.
  pos_ = to < end_ ? to + 1 : end_;
  last_ = false;
  return text_;
}

std::string CommandArgs::rawRest() const {
  // Starts at wordEnd_ rather than end_, so blanks inside and at the end of the text are kept.
  std::string raw = line_.substr(wordEnd_);
  if (!raw.empty() && (raw[0] == ' ' || raw[0] == '\t')) raw.erase(0, 1);
  while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.pop_back();
  return raw;
}

bool CommandArgs::wholeNumber(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars takes a leading '-' but no '+' or blank, and p must reach the end, so "12a" and "
  // 12" are refused; a value beyond 64 bits sets an error code and also gives false.
  return ec == std::errc() && p == s.data() + s.size();
}

std::string CommandArgs::say(const std::string& message, const std::string& text) {
  const size_t at = message.find("{}");
  if (at == std::string::npos) return message;
  // Only the first {} is replaced; a message without one comes back unchanged.
  return message.substr(0, at) + text + message.substr(at + 2);
}

long long CommandArgs::integer(const std::string& what, long long lo, long long hi, const std::string& tooFar) {
  long long v = 0;
  const std::string s = word();
  if (!wholeNumber(s, v)) throw RunnerError("expected a whole number for " + what + ": '" + s + "'");
  if (v < lo || v > hi) throw RunnerError(say(tooFar, s));
  return v;
}

long long CommandArgs::integer(const std::string& what) {
  long long v = 0;
  const std::string s = word();
  if (!wholeNumber(s, v)) throw RunnerError("expected a whole number for " + what + ": '" + s + "'");
  return v;
}

template <class T>
T CommandArgs::decimal(double lo, double hi, const std::string& notANumber, const std::string& tooFar) {
  const std::string s = word();
  std::istringstream in(s);
  T x = 0;
  // The eof test refuses trailing characters: "1.5x" reads 1.5 but leaves 'x' unread.
  if (!(in >> x) || !in.eof()) throw RunnerError(say(notANumber, s));
  // Written as a comparison that NaN fails.
  if (!(x >= lo && x <= hi)) throw RunnerError(say(tooFar, s));
  return x;
}

// Explicit instantiations keep the template's body in this file; the header declares them extern
// for its users.
template float CommandArgs::decimal<float>(double, double, const std::string&, const std::string&);
template double CommandArgs::decimal<double>(double, double, const std::string&, const std::string&);

bool CommandArgs::truth(const std::string& notATruth) {
  const std::string s = word();
  // Both "-1" and "1" count as true.
  if (s == "True" || s == "true" || s == "-1" || s == "1") return true;
  if (s == "False" || s == "false" || s == "0") return false;
  throw RunnerError(say(notATruth, s));
}

}  // namespace tq
