#include "save/load_game.h"

#include "character/character_sheet.h"
#include "character/creation.h"
#include "character/equipment.h"
#include "combat/enemies/end_of_combat.h"
#include "core/game.h"
#include "core/random.h"
#include "presentation/ending.h"
#include "presentation/menus.h"
#include "presentation/sound.h"
#include "save/save_panels.h"
#include "story/dialogue.h"
#include "world/movement.h"

namespace tq {

namespace {

constexpr const char* kLevelUpTitle = "Zdobyłeś poziom!";

// What a loaded game must not inherit from the one it replaces (the pop-up menu reaches the load
// panel at almost any moment): a fight, its end or the ending would go on ticking over the loaded
// map, and a conversation typing into it; a pending chapter change would read the next chapter's map over
// the loaded one when its title card expires; a running intro would end in the creation panel;
// an open character panel would, on "Gotowe", write the attributes on its labels (the old hero's)
// into the loaded one; an open shop would turn the old merchant's cell of the new map into grass.
void dropUnfinishedBusiness(Game& game) {
  Screen& s = game.screen;
  AbandonFight(game);
  AbandonConversation(game);
  AbandonEnding(game);
  CloseMenu(game);
  game.timers.stop(TimerId::Timer18);
  s.Frame21.hide();
  if (game.timers.enabled(TimerId::Timer17) || s.Frame20.visible) {
    game.timers.stop(TimerId::Timer17);
    s.Frame20.hide();
    game.state.introStep = 0;
    game.media.send(20, MediaCommand::Stop);
  }
  s.Frame18.hide();
  s.Frame3.hide();
  s.Frame19.hide();
  s.Command5.enabled = true;
  game.session.conversationPending = false;
}

}  // namespace

void ApplySave(Game& game, const SaveData& d) {
  GameState& st = game.state;
  Screen& s = game.screen;

  // 2. No fight, no conversation; the load panel closes.
  dropUnfinishedBusiness(game);
  st.inCombat = false;
  st.inDialogue = false;
  s.Frame11.hide();
  // 3. The whole map goes under fog; the file says which cells are uncovered.
  st.map.fog.fill(true);
  // 4. The start screen's backdrop and the save panel go.
  s.Frame14.hide();
  s.Frame10.hide();
  // 5. Every saved value but the map (lines 1..139: also the values of steps 6, 7, 8 and 11, which
  // nothing in between reads); what shows them follows.
  RestoreSavedFields(d, st);
  // 6. The switches' indicators.
  ShowSoundIndicators(game);
  // 7. The difficulty panel set to match the factor.
  SetDifficultyPanelFromFactor(game);
  // 8. The potion counters.
  ShowPotionCounters(game);
  // 9. The four equipment places.
  ShowEquipment(game);
  // 10. Surface chapters have the map music, the underground ones theirs; with the loaded switch
  // off, no tune of the old game plays on.
  SilenceMusic(game);
  if (st.chapter == 1 || st.chapter == 3)
    PlayMapMusic(game);
  else
    PlayUndergroundMusic(game);
  // 12. Abilities, listed in index order, and the spells they make castable.
  s.List4.items.clear();
  s.List4.selected = -1;
  for (size_t i = 0; i < st.abilities.size(); ++i)
    if (st.abilities[i]) s.List4.items.push_back(st.abilityNames[i]);
  for (size_t j = 1; j <= st.spellUsable.size(); ++j) st.spellUsable[j - 1] = st.abilities[j];
  // 13. The map: codes with their pictures, and the covers.
  for (int i = 0; i < kMapCells; ++i) {
    st.map.setTile(i, d.tileCode[i]);
    st.map.fog[i] = d.fog[i];
  }
  // 14. The hero's sprite on its cell, on plain ground showing that ground.
  PlaceSpriteOnPlayerCell(game);
  const int16_t under = st.map.code[st.playerCell];
  if (under == 0 || under == 1) s.Image3.picture = "hero/dirt";
  if (under == 10 || under == 11) s.Image3.picture = "hero/grass";
  s.Image3.show();
  // 15. The stored maxima give way to the rule; the sheet may open a level-up.
  st.maxLife = clampToInt16(3 * int64_t{st.endurance});
  st.maxMana = st.intelligence;
  game.session.mapLoaded = true;
  RefreshCharacterSheet(game);
  // 16. The save panel's preview shows the game just loaded.
  ShowSavePreview(game, SlotContents{SlotStatus::Valid, d});
  // 17. The character panel: a load before any hero was created turns it into its level-up form.
  if (s.Label2[0].caption != kLevelUpTitle) {
    TurnPanelIntoLevelUpForm(game);
    s.Command4.hide();
    s.Command5.show();
  } else {
    ShowChosenPortrait(game);
  }
  s.Label36.caption = st.heroName;
  s.Label36.show();
}

SlotStatus LoadSlot(Game& game, int slot) {
  if (slot < 0 || slot >= kSaveSlots) return SlotStatus::Missing;
  SlotContents file = ReadSaveFile(game.files.saveSlot(slot));
  if (file.status == SlotStatus::Valid) ApplySave(game, *file.data);
  return file.status;
}

}  // namespace tq
