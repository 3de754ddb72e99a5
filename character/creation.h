#pragma once

namespace tq {

struct Game;

/// Shows the character panel in its creation form (the intro's end).
void ShowCharacterPanel(Game& game);
/// Turns the character panel into its level-up form (creation steps 2 and 5); used by loading.
void TurnPanelIntoLevelUpForm(Game& game);
/// Copies the chosen portrait to the fight picture and shows it alone at (1200, 1440).
void ShowChosenPortrait(Game& game);

}  // namespace tq
