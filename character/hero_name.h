#pragma once

#include <string>

namespace tq {

/// The name a hero gets when the player leaves the entry blank.
inline constexpr const char* kDefaultHeroName = "Bohaterus";

/// Drops what a name may never hold: line breaks and other control characters, quotation
/// marks (the save file quotes names) and bytes that are not UTF-8. Polish letters stay.
std::string StripForbiddenNameCharacters(const std::string& text);
/// The hero's name from the entry's text: forbidden characters dropped, surrounding blanks
/// trimmed, and "Bohaterus" when nothing is left.
std::string HeroNameFromEntry(const std::string& text);
/// The hero's name as a save holds it, treated as the entry is: controls, line breaks and stray
/// bytes dropped, blanks trimmed, "Bohaterus" for nothing. Quotation marks stay: the file quotes
/// a name that holds them, so they read back as written.
std::string HeroNameFromSave(const std::string& text);

}  // namespace tq
