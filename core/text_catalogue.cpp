/*
 * Builds a key-to-text map from UTF-8 catalogue text. loadDirectory collects a folder's .txt files
 * and reads them in sorted path order, so a key present in several files keeps the value from the
 * last one. loadFile strips a leading UTF-8 byte-order mark and hands the whole text to loadText,
 * which parses it line by line into entries_. get and has only read that map.
 */
#include "core/text_catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace tq {

namespace {
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string unescape(const std::string& v) {
  std::string out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char n = v[i + 1];
      if (n == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (n == '\\') {
        out += '\\';
        ++i;
        continue;
      }
      if (n == 's') {
        out += ' ';
        ++i;
        continue;
      }  // a kept blank at either end of a value
    }
    out += v[i];
  }
  return out;
}
}  // namespace

void TextCatalogue::loadText(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    // The first '=' splits the line, so a value may itself contain '='.
    auto eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trim(t.substr(0, eq));
    std::string value = trim(t.substr(eq + 1));
    // A repeated key replaces the earlier value; a line with nothing before '=' is dropped.
    if (!key.empty()) entries_[key] = unescape(value);
  }
}

bool TextCatalogue::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  loadText(text);
  return true;
}

bool TextCatalogue::loadDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return false;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  bool ok = true;
  // loadFile comes first so every file is still read after one fails; the result is false if any
  // file failed.
  for (const auto& f : files) ok = loadFile(f) && ok;
  return ok;
}

const std::string& TextCatalogue::get(const std::string& key) const {
  // Static, so the reference returned for a missing key stays valid after the call.
  static const std::string kEmpty;
  auto it = entries_.find(key);
  return it == entries_.end() ? kEmpty : it->second;
}

}  // namespace tq
