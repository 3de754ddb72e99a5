#pragma once

#include "core/input_outcome.h"

namespace tq {

struct Game;

/// Virtual-key codes the game reads.
namespace vk {
constexpr int kSpace = 32, kEnter = 13, kPause = 19, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kA = 65, kD = 68, kS = 83, kW = 87;
}  // namespace vk

/// Who sees a key first, after the pause: each screen that takes keys registers at its rank
/// (`Events::onKey`), and the first that takes a key keeps it.
enum KeyRank : int {
  kStatsScreenKeys = 10,    ///< the Statystyki screen covers the map: a key closes it
  kFocusedButtonKeys = 20,  ///< Enter or Space on the button that holds the focus
  kVictoryPanelKeys = 30,   ///< the victory panel: a key returns to the map
  kFightKeys = 40,          ///< a fight's letters
  kMapKeys = 50,            ///< walking, outside conversations
  kDialogueKeys = 60,       ///< Space moves a conversation on
};

/// The one key-down handler: gives way to a notice, applies the pause, then offers the key to the
/// screens by rank. A step no screen took because a panel holds the hero flashes that panel.
InputOutcome KeyDown(Game& game, int keyCode);
/// Registers the keys the core itself handles (the focused button).
void InstallKeyDispatch(Game& game);
/// The map step of a direction key (0 for any other key).
int DirectionOfKey(int keyCode);

}  // namespace tq
