#pragma once

#include <cstdint>

namespace tq {

struct Game;

/// The factor of "Własny:" at scroll value `percent`: 351 − 2 × percent, never below 1.
int16_t CustomDifficultyFactor(int percent);
/// A difficulty option clicked: it alone is checked; the percentage and the scroll bar follow.
void Option2_Click(Game& game, int index);
/// The scroll bar moved: the percentage label shows its value.
void HScroll1_Change(Game& game);
/// "OK": hides the panel and sets `difficultyFactor` from the checked option.
void Command15_Click(Game& game);
/// Opens the difficulty panel with the coach's suggestion for the player's pace brought up to date.
void OpenDifficultyPanel(Game& game);
/// Writes the suggestion line ("Proponowany dla Twojego tempa: …") and enables its button when
/// there is a suggestion.
void ShowDifficultySuggestion(Game& game);
/// Plays the next simulated fight of a suggestion being planned in slices (the page); once the
/// plan is made, writes the suggestion line again when the panel is open. False when there is
/// nothing more to play.
bool StepDifficultyPlan(Game& game);
/// The suggestion's button: checks the suggested option on the panel and sets `difficultyFactor`
/// to it at once; the panel stays open to show it.
void ApplyDifficultySuggestion(Game& game);

}  // namespace tq
