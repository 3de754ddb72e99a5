#pragma once

namespace tq {

struct Game;

/// Shows the save panel with emptied previews.
void OpenSavePanel(Game& game);
/// Shows the load panel with emptied previews.
void OpenLoadPanel(Game& game);

}  // namespace tq
