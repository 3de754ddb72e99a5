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

}  // namespace tq
