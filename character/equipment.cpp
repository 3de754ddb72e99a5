/*
 * Maps the twelve item kinds onto four equipment slots, builds their bonus and hover texts, and
 * keeps the slot pictures Image4 in step with the state's bonus and kind fields. FieldsOfSlot
 * hands out pointers to a slot's two fields, so showing, equipping and clearing share one lookup.
 * Pictures come from the hidden store Image10, which LayOutEquipment fills with kinds at 0..11 and
 * empty outlines at 12..15; that layout must run before any slot is drawn.
 */
#include "character/equipment.h"

#include "character/character_install.h"
#include "character/character_layout.h"
#include "core/game.h"
#include "core/random.h"

namespace tq {

int SlotOfKind(int kind) {
  // The kinds come in threes: 0..2 weapons, 3..5 armours, 6..8 vitality items, 9..11 spell items.
  if (kind < 3) return 0;
  if (kind < 6) return 1;
  if (kind < 9) return 2;
  // Kinds below 0 land in slot 0 and kinds above 11 in slot 3; EquipItem and ShowSlot check the
  // range themselves.
  return 3;
}

std::string BonusText(int kind, int bonus) {
  const std::string b = std::to_string(bonus);
  switch (SlotOfKind(kind)) {
    case 0:
      return "+" + b + " ataku";
    case 1:
      return "+" + b + " pancerza";
    case 2:
      // The mana part is half the bonus through Int: a bonus of 7 reads "+7 życia, +3 many".
      return "+" + b + " życia, +" + std::to_string(Int(bonus / 2.0)) + " many";
    default:
      return "+" + b + " siły zaklęć";
  }
}

std::string HoverText(int kind, int bonus) {
  const std::string b = std::to_string(bonus);
  switch (SlotOfKind(kind)) {
    case 0:
      return "Dodaje " + b + " do ataku.";
    case 1:
      return "Dodaje " + b + " do pancerza.";
    case 2:
      return "Dodaje " + b + " do życia i " + std::to_string(Int(bonus / 2.0)) + " do many.";
    default:
      return "Dodaje " + b + " do siły zaklęć.";
  }
}

namespace {

struct SlotFields {
  int16_t* bonus;
  int16_t* kind;
};

SlotFields FieldsOfSlot(GameState& st, int slot) {
  switch (slot) {
    case 0:
      return {&st.weaponBonus, &st.weaponKind};
    case 1:
      return {&st.armourBonus, &st.armourKind};
    case 2:
      return {&st.vitalityItemBonus, &st.vitalityItemKind};
    default:
      return {&st.spellItemBonus, &st.spellItemKind};
  }
}

// An empty place shows the faint outline of what belongs there; a filled one its item.
void ShowSlot(Game& game, int slot) {
  Screen& s = game.screen;
  SlotFields f = FieldsOfSlot(game.state, slot);
  Element& place = s.Image4[slot];
  const int kind = *f.kind;
  // A bonus under 1 or an unknown kind counts as empty, and the slot shows its outline at
  // Image10[12 + slot]; slot 2 uses Image10[14].
  if (*f.bonus < 1 || kind < 0 || kind >= kItemKinds) {
    place.picture = s.Image10[12 + slot].picture;
    place.toolTip.clear();
  } else {
    place.picture = s.Image10[kind].picture;
    place.toolTip = BonusText(kind, *f.bonus);
  }
}

}  // namespace

void ShowEquipment(Game& game) {
  for (int slot = 0; slot < kEquipmentSlots; ++slot) ShowSlot(game, slot);
}

void ShowPotionCounters(Game& game) {
  game.screen.Label21[0].caption = std::to_string(game.state.lifePotions);
  game.screen.Label21[1].caption = std::to_string(game.state.manaPotions);
}

void EquipItem(Game& game, int kind, int bonus) {
  if (kind < 0 || kind >= kItemKinds) return;
  const int slot = SlotOfKind(kind);
  SlotFields f = FieldsOfSlot(game.state, slot);
  // Whatever the slot held is discarded, even a stronger item.
  *f.bonus = clampToInt16(bonus);
  *f.kind = static_cast<int16_t>(kind);
  Element& place = game.screen.Image4[slot];
  place.picture = game.screen.Image10[kind].picture;
  // The tooltip reads the stored, clamped bonus, so it shows what the slot really holds.
  place.toolTip = BonusText(kind, *f.bonus);
}

void ClearEquipmentAndPotions(Game& game) {
  GameState& st = game.state;
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    SlotFields f = FieldsOfSlot(st, slot);
    *f.bonus = 0;
    *f.kind = 0;
  }
  st.lifePotions = 0;
  st.manaPotions = 0;
  ShowEquipment(game);
  ShowPotionCounters(game);
}

void LayOutEquipment(Game& game) {
  Screen& s = game.screen;
  // The hidden store: one picture per item kind, then the four empty places.
  for (int k = 0; k < kItemKinds; ++k) s.Image10[k].picture = "item/" + std::to_string(k);
  for (int slot = 0; slot < kEquipmentSlots; ++slot) s.Image10[12 + slot].picture = "item/empty" + std::to_string(slot);

  s.addExtra("LifePotionPicture", &s.Frame12, ElementKind::Image);
  s.addExtra("ManaPotionPicture", &s.Frame12, ElementKind::Image);
  ApplyLayout(s, game.texts, kEquipmentLayout);
  ShowEquipment(game);
  ShowPotionCounters(game);
}

}  // namespace tq
