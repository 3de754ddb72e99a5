#pragma once

namespace tq {

struct Game;

/// The final victory: the congratulation and the credits scroll over the outro track.
void StartEnding(Game& game);
/// Timer19: one scroll step of the congratulation text and the credits.
void EndingScrollTick(Game& game);
/// Ends the ending at once (a load replaces the game): its panel, the scroll and the outro.
void AbandonEnding(Game& game);
/// "Zamknij": closes the ending; the start menu comes back.
void Command18_Click(Game& game);

}  // namespace tq
