/*
 * Copies the hero's statistics and gold from the game state into the sheet's labels, and lays the
 * sheet out by adding nine caption labels before applying the layout table.
 */
#include "character/character_sheet.h"

#include "character/character_install.h"
#include "character/character_layout.h"
#include "core/game.h"

namespace tq {

void RefreshCharacterSheet(Game& game) {
  const GameState& st = game.state;
  Screen& s = game.screen;
  s.Label6[0].caption = std::to_string(st.strength);
  s.Label6[1].caption = std::to_string(st.endurance);
  s.Label6[2].caption = std::to_string(st.intelligence);
  s.Label6[6].caption = std::to_string(st.maxLife);
  s.Label6[7].caption = std::to_string(st.maxMana);
  s.Label6[8].caption = std::to_string(st.level);
  s.Label6[9].caption = std::to_string(st.experience);
  s.Label6[10].caption = std::to_string(st.nextLevelExperience);
  s.Label9.caption = std::to_string(st.gold);
  // Each refresh ends in the level check, so refreshing after experience grows may open the
  // level-up panel; accepting a level-up refreshes again for any further level.
  CheckLevelUp(game);
}

void LayOutCharacterSheet(Game& game) {
  Screen& s = game.screen;
  // Drawn with the sheet, so the start backdrop Frame14 covers them before a game runs.
  for (const char* caption :
       {"SheetCaptionStrength", "SheetCaptionEndurance", "SheetCaptionIntelligence", "SheetCaptionLife",
        "SheetCaptionMana", "SheetCaptionLevel", "SheetCaptionExperience", "SheetCaptionNextLevel", "SheetCaptionGold"})
    s.addExtra(caption, nullptr, ElementKind::Label, &s.Label9);
  ApplyLayout(s, game.texts, kCharacterSheetLayout);
}

}  // namespace tq
