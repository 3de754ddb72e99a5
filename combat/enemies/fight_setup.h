#pragma once

namespace tq {

struct Game;

void SetUpRandomGrassFight(Game& game);  ///< monster code 15
void SetUpRandomDirtFight(Game& game);   ///< monster code 16
void SetUpFixedDirtFight(Game& game);    ///< monster code 17
void SetUpFixedGrassFight(Game& game);   ///< monster code 18
/// Whether a fixed fight (code 17 or 18) is listed for `encounterCell` in `chapter`.
bool HasFixedFight(const Game& game, int code);

}  // namespace tq
