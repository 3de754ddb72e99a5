#include "character/character_sheet.h"

#include "character/character_install.h"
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
  CheckLevelUp(game);
}

namespace {

struct SheetRow {
  const char* captionName;  ///< our own element holding the caption
  const char* caption;
  Element Screen::*single;  ///< Label9
  int index;                ///< Label6(index) when `single` is null
  int left, top, captionWidth, valueWidth;
};

}  // namespace

void LayOutCharacterSheet(Game& game) {
  Screen& s = game.screen;
  // Attributes and maxima on the left; level, experience and gold to the right of the
  // abilities, above the sound switches.
  constexpr int kRow = 270;
  const SheetRow rows[] = {
      {"SheetCaptionStrength", "Siła:", nullptr, 0, 90, 7245, 1380, 520},
      {"SheetCaptionEndurance", "Wytrzymałość:", nullptr, 1, 90, 7245 + kRow, 1380, 520},
      {"SheetCaptionIntelligence", "Inteligencja:", nullptr, 2, 90, 7245 + 2 * kRow, 1380, 520},
      {"SheetCaptionLife", "PŻ:", nullptr, 6, 90, 7245 + 3 * kRow, 1380, 520},
      {"SheetCaptionMana", "Mana:", nullptr, 7, 90, 7245 + 4 * kRow, 1380, 520},
      {"SheetCaptionLevel", "Poziom:", nullptr, 8, 8010, 7260, 840, 1000},
      {"SheetCaptionExperience", "PD:", nullptr, 9, 8010, 7260 + kRow, 840, 1000},
      {"SheetCaptionNextLevel", "Nast.:", nullptr, 10, 8010, 7260 + 2 * kRow, 840, 1000},
      {"SheetCaptionGold", "Złoto:", &Screen::Label9, 0, 9930, 7260, 700, 640},
  };
  for (const SheetRow& r : rows) {
    // Drawn with the sheet, so the start backdrop Frame14 covers them before a game runs.
    Element& cap = s.addExtra(r.captionName, nullptr, ElementKind::Label, &s.Label9);
    cap.caption = r.caption;
    cap.move(r.left, r.top, r.captionWidth, 255);
    cap.transparent = true;
    cap.fore = kStatusCaption;
    cap.fontSize = 9;
    Element& value = r.single ? s.*(r.single) : s.Label6[r.index];
    value.move(r.left + r.captionWidth, r.top, r.valueWidth, 255);
    value.transparent = true;
    value.fore = kStatusValue;
    value.bold = true;
    value.fontSize = 9;
    value.caption = "0";
  }
}

}  // namespace tq
