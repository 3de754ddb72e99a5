#pragma once

#include <string>

namespace tq {

struct Game;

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

}  // namespace tq
