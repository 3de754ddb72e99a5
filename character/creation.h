#pragma once

namespace tq {

struct Game;

/// Shows the character panel in its creation form (the intro's end), focus in the name entry.
void ShowCharacterPanel(Game& game);
/// Turns the character panel into its level-up form (creation steps 2 and 5); used by loading.
void TurnPanelIntoLevelUpForm(Game& game);
/// Copies the chosen portrait to the fight picture and shows it alone at (1200, 1440).
void ShowChosenPortrait(Game& game);
/// Image2_Click: the portrait choice, while the panel has its creation form.
void ChoosePortrait(Game& game, int index);
/// Command4_Click: the new hero is made and chapter 1 begins.
void CreateHero(Game& game);

}  // namespace tq
