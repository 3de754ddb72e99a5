#include <algorithm>
#include <limits>

#include "character/abilities.h"
#include "character/character_sheet.h"
#include "character/point_tokens.h"
#include "core/game.h"
#include "core/random.h"
#include "core/screen_owner.h"
#include "presentation/sound.h"

namespace tq {

void CheckLevelUp(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  if (st.experience < st.nextLevelExperience) return;
  // A level-up that waits keeps its tokens and its ability choice: the next level opens when
  // "Gotowe" has taken this one's points (its refresh runs this check again).
  if (LevelUpWaiting(s)) return;
  PlayCue(game, Cue::Fanfare);
  st.level = clampToInt16(st.level + 1);
  if (st.level == 5) st.storyFlags[2] = true;
  // Reaching level L + 1 takes 50 × L × (L + 1) experience: 100, 300, 600, 1000, ...
  const int64_t next = static_cast<int64_t>(st.nextLevelExperience) + static_cast<int64_t>(st.level) * 100;
  st.nextLevelExperience = static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
  ResetTokens(game);
  s.Label4[0].caption = std::to_string(st.strength);
  s.Label4[1].caption = std::to_string(st.endurance);
  s.Label4[2].caption = std::to_string(st.intelligence);
  const bool allOwned = std::all_of(st.abilities.begin(), st.abilities.end(), [](bool b) { return b; });
  if (st.level % 3 == 0 && !allOwned) OpenAbilityPanel(game);
  s.Frame3.show();
}

void AcceptLevelUp(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  if (!s.Command5.shown() || !s.Command5.enabled) return;
  AddTokens(game);
  st.maxLife = clampToInt16(3 * st.endurance);
  st.maxMana = st.intelligence;
  s.Frame3.hide();
  // The refresh ends in the level check: experience that covers a further level opens the panel again.
  RefreshCharacterSheet(game);
}

}  // namespace tq
