// The two characters of the third chapter: Pespnus again and Musyjin the mage.
#include "character/character_sheet.h"
#include "character/equipment.h"
#include "core/game.h"
#include "presentation/sound.h"
#include "story/dialogue.h"
#include "story/script_steps.h"
#include "story/scripts.h"
#include "world/map_events.h"
#include "world/next_chapter_map.h"

namespace tq {

namespace {
// Story flags of this chapter.
constexpr int kFriendSaved = 6, kPespnusMet = 7, kStonesAsked = 8, kFirstStone = 9, kSecondStone = 10;
constexpr int16_t kTreeTile = 13;
}  // namespace

void PespnusForestScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  if (!st.storyFlags[kPespnusMet]) {
    if (step >= 1 && step <= 6) {
      if (step % 2 == 0)
        SayHero(game, "s8.first." + std::to_string(step));
      else
        Say(game, "s8.first." + std::to_string(step));
      if (step == 2) {
        PlayCue(game, Cue::Zakup);
        AddTo(st.experience, 300);
        CheckLevelUp(game);
      }
    } else {
      st.storyFlags[kPespnusMet] = true;
      CloseConversation(game);
    }
    return;
  }
  const bool saved = st.storyFlags[kFriendSaved];
  switch (step) {
    case 1:
      Say(game, "s8.again.1");
      break;
    case 2:
      SayHero(game, saved ? "s8.again.2.done" : "s8.again.2.working");
      break;
    case 3:
      if (saved)
        Say(game, "s8.again.3.done");
      else
        CloseConversation(game);
      break;
    case 4:
      SayHero(game, "s8.again.4");
      break;
    case 5:
      Say(game, "s8.again.5");
      break;
    case 6:
      SayHero(game, "s8.again.6");
      break;
    case 7:
      Say(game, "s8.again.7");
      break;
    default:
      PlayCue(game, Cue::Zakup);
      AddTo(st.manaPotions, 3);
      ShowPotionCounters(game);
      // Pespnus leaves a tree behind where he stood.
      st.map.setTile(594, kTreeTile);
      st.storyFlags[kPespnusMet] = true;
      CloseConversation(game);
      break;
  }
}

void MusyjinScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  if (!st.storyFlags[kStonesAsked]) {
    if (step >= 1 && step <= 6) {
      if (step % 2 == 0)
        SayHero(game, "s9.first." + std::to_string(step));
      else
        Say(game, "s9.first." + std::to_string(step));
    } else {
      CloseConversation(game);
      st.storyFlags[kStonesAsked] = true;
    }
    return;
  }
  const bool bothStones = st.storyFlags[kFirstStone] && st.storyFlags[kSecondStone];
  switch (step) {
    case 1:
      Say(game, "s9.again.1");
      break;
    case 2:
      SayHero(game, bothStones ? "s9.again.2.done" : "s9.again.2.working");
      break;
    case 3:
      if (bothStones)
        Say(game, "s9.again.3");
      else
        CloseConversation(game);
      break;
    case 4:
      SayHero(game, "s9.again.4");
      break;
    case 5:
      Say(game, "s9.again.5");
      break;
    case 6:
      SayHero(game, "s9.again.6");
      break;
    case 7:
      // The drink comes with the portal: when the last chapter's map cannot be read, neither
      // opens, and Musyjin waits to be asked again once the file is mended.
      if (!PrepareChapterMap(game, 4)) {
        CloseConversation(game);
        break;
      }
      PlayCue(game, Cue::Eliksir);
      AddTo(st.strength, 3);
      AddTo(st.endurance, 3);
      AddTo(st.intelligence, 3);
      st.maxMana = st.intelligence;
      st.maxLife = clampToInt16(3 * int64_t{st.endurance});
      AddTo(st.experience, 1000);
      RefreshCharacterSheet(game);
      Say(game, "s9.again.7");
      break;
    default:
      CloseConversation(game);
      // Through the portal: the title card of the last chapter, with the gong and no music.
      if (ChapterChange(game, "Rozdział 4", false)) CellToGrass(game, 285);
      break;
  }
}

}  // namespace tq
