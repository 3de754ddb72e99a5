#include "character/merchant.h"

#include "character/character_install.h"
#include "character/character_layout.h"
#include "character/character_sheet.h"
#include "character/equipment.h"
#include "character/point_tokens.h"
#include "core/game.h"
#include "core/random.h"
#include "presentation/sound.h"

namespace tq {

void OpenMerchant(Game& game) {
  Screen& s = game.screen;
  // An open shop keeps the offer it rolled: a second roll would sell the equipment again.
  if (s.Frame18.visible) return;
  const double level = game.state.level;
  s.Label50.caption.clear();
  s.Label49[0].caption = std::to_string(roundHalfEven(game.Rnd() * level * 10 + 5));
  s.Label49[1].caption = std::to_string(roundHalfEven(game.Rnd() * level * 10 + 5));
  s.Label49[2].caption = std::to_string(roundHalfEven(Int(game.Rnd() * 100) * level + level * 10));
  // round(Rnd × 13) gives 0 and 13 half as often as the rest; drawing again on those makes
  // each of the twelve kinds equally likely.
  int64_t k;
  do {
    k = roundHalfEven(game.Rnd() * 13);
  } while (k == 0 || k == 13);
  const int kind = static_cast<int>(k - 1);
  s.Image11[2].picture = s.Image10[kind].picture;
  s.Label50.tag = std::to_string(kind);
  int64_t bonus = roundHalfEven(level * game.Rnd() + level * 2);
  if (bonus == 0) bonus = 1;
  if (bonus > 50) bonus = 50;
  s.Image11[2].tag = std::to_string(bonus);
  s.Image11[2].enabled = true;
  s.Frame18.show();
}

void DescribeGood(Game& game, int index) {
  Screen& s = game.screen;
  if (!s.Frame18.shown() || index < 0 || index > 2 || !s.Image11[index].enabled) return;
  if (index == 0)
    s.Label50.caption = "Odnawia 50% życia.";
  else if (index == 1)
    s.Label50.caption = "Odnawia 50% many.";
  else
    s.Label50.caption = HoverText(CaptionNumber(s.Label50.tag), CaptionNumber(s.Image11[2].tag));
}

void BuyGood(Game& game, int index) {
  Screen& s = game.screen;
  GameState& st = game.state;
  if (!s.Frame18.shown() || index < 0 || index > 2 || !s.Image11[index].enabled) return;
  const int price = CaptionNumber(s.Label49[index].caption);
  if (price > st.gold) return;  // not enough gold: nothing at all happens
  PlayCue(game, Cue::Zakup);
  if (index == 0) {
    st.lifePotions = clampToInt16(st.lifePotions + 1);
    ShowPotionCounters(game);
  } else if (index == 1) {
    st.manaPotions = clampToInt16(st.manaPotions + 1);
    ShowPotionCounters(game);
  } else {
    // The offer is sold once.
    s.Image11[2].enabled = false;
    const int kind = CaptionNumber(s.Label50.tag);
    EquipItem(game, kind, CaptionNumber(s.Image11[2].tag));
    if (SlotOfKind(kind) == 2) RefreshCharacterSheet(game);
  }
  // The price never exceeds the gold here, so the sum stays within 0..gold.
  st.gold = static_cast<int16_t>(st.gold - price);
  s.Label9.caption = std::to_string(st.gold);
}

void LeaveMerchant(Game& game) {
  Screen& s = game.screen;
  if (!s.Frame18.visible) return;
  s.Frame18.hide();
  const int cell = game.state.encounterCell;
  if (cell >= 0 && cell < kMapCells) game.state.map.setTile(cell, 11);
}

void LayOutMerchant(Game& game) {
  ApplyLayout(game.screen, game.texts, kMerchantLayout);
  game.events.onMouseMove("Image11", [](Game& g, int index) { DescribeGood(g, index); });
  game.events.onClick("Image11", [](Game& g, int index) { BuyGood(g, index); });
  game.events.onClick("Command16", [](Game& g, int) { LeaveMerchant(g); });
}

}  // namespace tq
