#pragma once

#include "core/element.h"

namespace tq {

struct Game;

// The status area below the map (y 7200..8650) in the character subsystem's colours: the
// window's dark wood with parchment captions and golden values.
inline constexpr Rgb kStatusBack{56, 44, 32};
inline constexpr Rgb kStatusCaption{226, 210, 170};
inline constexpr Rgb kStatusValue{240, 204, 84};
inline constexpr int kEquipmentLeft = 2040;  ///< left of the equipment and potion frames

// Each concept of the character subsystem lays out its elements and registers its handlers;
// InstallCharacter runs them in this order.
void LayOutCharacterPanel(Game& game);  ///< Frame3 in its creation form, portraits, tokens, Text1
void LayOutCharacterSheet(Game& game);  ///< the status sheet's values and captions
void LayOutAbilities(Game& game);       ///< Frame19, the owned list Frame13/List4, Timer15
void LayOutEquipment(Game& game);       ///< Image10 store, Frame4 equipment, Frame12 potions
void LayOutMerchant(Game& game);        ///< Frame18 and its goods

}  // namespace tq
