#pragma once

#include <string>

namespace tq {

struct Game;

constexpr int kAbilityCount = 11;  ///< special abilities, rows of List3

/// The description of ability `index` shown in Label51.
std::string AbilityDescription(const Game& game, int index);
/// Whether ability `index` needs level 10 (5, 6, 8, 9, 10; "Nauka" needs nothing).
bool AbilityNeedsLevel10(int index);
/// Shows the ability panel over the level-up panel and holds back its "Gotowe" (Command5).
void OpenAbilityPanel(Game& game);
/// List3_Click: the owned marker and the description of the selected row.
void ShowListedAbility(Game& game);
/// Command17_Click: takes the selected ability, or says in Label51 why not.
void ChooseAbility(Game& game);
/// A new hero owns no ability: clears `abilities`, `spellUsable`, List4 and the choice.
void ClearAbilities(Game& game);
/// Pointer over the owned list List4 (its focus behaviour with Timer15).
void OwnedListMouseMove(Game& game);
/// Timer15: the owned list gives up the keyboard.
void OwnedListTimer(Game& game);

}  // namespace tq
