#include "core/key_dispatch.h"

#include "combat/player/combinations.h"
#include "core/focus.h"
#include "core/game.h"
#include "core/pause.h"
#include "core/screen_owner.h"
#include "presentation/stats_screen.h"
#include "story/dialogue.h"
#include "world/map_events.h"
#include "world/movement.h"

namespace tq {

int DirectionOfKey(int keyCode) {
  switch (keyCode) {
    case vk::kLeft:
    case vk::kA:
      return -1;
    case vk::kUp:
    case vk::kW:
      return -kMapColumns;
    case vk::kRight:
    case vk::kD:
      return 1;
    case vk::kDown:
    case vk::kS:
      return kMapColumns;
    default:
      return 0;
  }
}

void KeyDown(Game& game, int keyCode) {
  GameState& st = game.state;
  Screen& s = game.screen;
  game.events.input(game);

  // While paused, the first key only resumes; the Pause key pauses (no fight reads it).
  if (Paused(game)) {
    Resume(game);
    return;
  }
  if (keyCode == vk::kPause) {
    Pause(game);
    return;
  }
  // The Statystyki screen covers the map: a key closes it and does nothing else.
  if (StatsScreenOpen(game)) {
    CloseStatsScreen(game);
    return;
  }
  if (PressFocusedButton(game, keyCode)) return;

  if (s.Frame8.visible) {
    ReturnToMapAfterVictory(game);
    return;
  }
  if (st.inCombat) {
    HandleCombatKey(game, keyCode);
    return;
  }
  if (!st.inDialogue) {
    // No map is live before a game starts or loads, and none under a panel that waits for the
    // player (the shop, a level-up, the save or load panel, the title card, ...): such keys must
    // not walk, talk, shop or fight.
    if (!MapKeysLive(game)) return;
    if (int d = DirectionOfKey(keyCode); d != 0) Move(game, d);
    if (game.session.conversationPending) {
      game.session.conversationPending = false;
      OpenConversation(game);
    }
    EncounterCheck(game);
    return;
  }
  if (keyCode == vk::kSpace) AdvanceDialogue(game);
}

}  // namespace tq
