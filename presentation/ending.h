#pragma once

namespace tq {

struct Game;

/// The final victory: the congratulation and the credits scroll over the outro track.
void StartEnding(Game& game);
/// Timer19: one scroll step of the congratulation text and the credits.
void EndingScrollTick(Game& game);
/// "Zamknij": closes the ending.
void Command18_Click(Game& game);

}  // namespace tq
