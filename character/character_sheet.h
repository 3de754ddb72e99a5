#pragma once

namespace tq {

struct Game;

/// Writes the status sheet, then runs CheckLevelUp.
void RefreshCharacterSheet(Game& game);
/// Grants at most one level; may open the level-up panel and the ability choice.
void CheckLevelUp(Game& game);
/// Command5_Click: the level-up points are added and the panel closes.
void AcceptLevelUp(Game& game);

}  // namespace tq
