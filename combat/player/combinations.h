#pragma once

namespace tq {

struct Game;

/// One letter from A..U, W..Z (never V), A and Z half again as likely; while the fight trains
/// letters, those come more often (coach/letter_training.h). One Rnd either way.
char Litera(Game& game);
/// A letter different from all thirteen head cells' letters, from the usual draw: training never
/// weighs the heads.
char Litera_p(Game& game);
/// New letters for every combination, new lengths for attacks, spells and potions.
void ResetCombinations(Game& game);
/// The combat key handler.
void HandleCombatKey(Game& game, int keyCode);

}  // namespace tq
