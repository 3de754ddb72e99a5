#pragma once

#include <string>

namespace tq {

struct Game;

/// Shows one short Polish line to the player (a refused file, a failed save) in the notice
/// box above everything; a click on it or the next notice replaces it.
void ShowNotice(Game& game, const std::string& text);
/// Hides the notice box.
void HideNotice(Game& game);

}  // namespace tq
