#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tq {

/// Every long text of the game (dialogue, narration, credits, messages), keyed by where it is
/// used. Loaded from the UTF-8 files data/texts/*.txt: one `key = value` per line, `#` comments,
/// `\n` in a value for a line break.
class TextCatalogue {
 public:
  /// Reads every *.txt of `dir`; returns false if the folder is missing or unreadable.
  bool loadDirectory(const std::filesystem::path& dir);
  /// Reads one file's entries (later keys replace earlier ones).
  bool loadFile(const std::filesystem::path& file);
  /// Parses catalogue text (tests).
  void loadText(const std::string& text);

  /// Whether the catalogue holds `key`.
  bool has(const std::string& key) const { return entries_.count(key) != 0; }
  /// The text of `key`, or an empty string when the catalogue lacks it.
  const std::string& get(const std::string& key) const;
  /// Every entry, by key.
  const std::map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace tq
