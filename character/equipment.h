#pragma once

#include <string>

namespace tq {

struct Game;

constexpr int kItemKinds = 12;      ///< item kinds 0..11: three per equipment slot
constexpr int kEquipmentSlots = 4;  ///< weapon, armour, vitality item, spell item

/// The equipment slot of an item kind: 0 weapon, 1 armour, 2 vitality item, 3 spell item.
int SlotOfKind(int kind);
/// The bonus text of an item kind's slot: "+10 ataku", "+7 życia, +3 many", ...
std::string BonusText(int kind, int bonus);
/// The hover text of an item kind's slot: "Dodaje 10 do ataku.", ...
std::string HoverText(int kind, int bonus);
/// Redraws the four equipment places Image4(0..3) from the bonus and kind fields.
void ShowEquipment(Game& game);
/// Shows the potion counts in Label21(0) and Label21(1).
void ShowPotionCounters(Game& game);
/// Puts item `kind` with `bonus` into its slot, replacing what was there, and redraws it.
void EquipItem(Game& game, int kind, int bonus);
/// Empties the four equipment slots and the potion counts (a new hero starts with nothing).
void ClearEquipmentAndPotions(Game& game);

}  // namespace tq
