#pragma once

#include <string>

namespace tq {

struct Game;

/// After every map key: a monster code straight next to the hero starts its fight.
void EncounterCheck(Game& game);
/// Any key or a click on a result line while the victory panel is shown.
void ReturnToMapAfterVictory(Game& game);
/// Covers the map, shows the title card `title` ("Rozdział 2") and starts Timer18.
/// `withMusic` false for the change to chapter 4, which plays only the gong. First reads the next
/// chapter's map: when it cannot be read nothing changes, a notice names the file, and false.
bool ChapterChange(Game& game, const std::string& title, bool withMusic);
/// Timer18: hides the title card and loads the chapter it names.
void TitleCardExpiry(Game& game);
}  // namespace tq
