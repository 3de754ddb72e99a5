#pragma once

namespace tq {

struct Game;

void SetUpRandomGrassFight(Game& game);  ///< monster code 15
void SetUpRandomDirtFight(Game& game);   ///< monster code 16
void SetUpFixedDirtFight(Game& game);    ///< monster code 17
void SetUpFixedGrassFight(Game& game);   ///< monster code 18
/// The bound B of a random fight's monster types at `level`: types 1..B+1 are drawn, on dirt
/// (code 16) or on grass (code 15).
int RandomFightTypeBound(bool onDirt, int level);
/// Whether a fixed fight (code 17 or 18) is listed for `encounterCell` in `chapter`.
bool HasFixedFight(const Game& game, int code);
/// Fills the hero's life and mana bars to their frames (fight set-up and retry).
void FillHeroBars(Game& game);
/// Shrinks the combat screen to a speck, shows it and starts its opening animation.
void StartCombatOpening(Game& game);

}  // namespace tq
