#pragma once

namespace tq {

struct Game;

/// Redraws the sound and music switch indicators Shape4(0..1).
void ShowSoundIndicators(Game& game);
/// Sets the difficulty panel from `difficultyFactor` (loading a game).
void SetDifficultyPanelFromFactor(Game& game);
/// Shows the quit confirmation.
void OpenQuitQuestion(Game& game);
/// Hides the pop-up menu entries and stops Timer10.
void CloseMenu(Game& game);

}  // namespace tq
