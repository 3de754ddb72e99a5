// The two characters of the caves: Tomicend and Pespnus by the way out.
#include "character/character_sheet.h"
#include "character/equipment.h"
#include "core/game.h"
#include "presentation/sound.h"
#include "story/dialogue.h"
#include "story/script_steps.h"
#include "story/scripts.h"

namespace tq {

namespace {
// Story flags of this chapter.
constexpr int kPassageFreed = 4, kTomicendAsked = 5;
// kBookKind is both the spell item kind stored and the Image10 index of its picture. kBookBonus is
// the bonus the book grants and also the bar that a hero's current item must be below to be
// offered the book.
constexpr int kBookKind = 11, kBookBonus = 15;
}  // namespace

void TomicendScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  // The first talk runs steps 1..8, with the hero speaking on the even steps. The step after them
  // sets the flag, so every later talk takes the branch below.
  if (!st.storyFlags[kTomicendAsked]) {
    if (step >= 1 && step <= 8) {
      if (step % 2 == 0)
        SayHero(game, "s6.first." + std::to_string(step));
      else
        Say(game, "s6.first." + std::to_string(step));
    } else {
      st.storyFlags[kTomicendAsked] = true;
      CloseConversation(game);
    }
    return;
  }
  const bool freed = st.storyFlags[kPassageFreed];
  // The book goes to a hero whose spell item is weaker; its bonus lands one step after its
  // picture, so this test reads the same on both steps.
  const bool wantsBook = st.spellItemBonus < kBookBonus;
  switch (step) {
    case 1:
      Say(game, "s6.again.1");
      break;
    case 2:
      SayHero(game, freed ? "s6.again.2.done" : "s6.again.2.working");
      break;
    case 3:
      Say(game, freed ? "s6.again.3.done" : "s6.again.3.working");
      break;
    case 4:
      if (!freed) {
        SayHero(game, "s6.again.4.working");
      } else if (wantsBook) {
        PlayCue(game, Cue::Zakup);
        AddTo(st.experience, 300);
        CheckLevelUp(game);
        st.spellItemKind = kBookKind;
        game.screen.Image4[3].picture = game.screen.Image10[kBookKind].picture;
        game.screen.Image4[3].toolTip = BonusText(kBookKind, kBookBonus);
        SayHero(game, "s6.again.4.book");
      } else {
        SayHero(game, "s6.again.4.declined");
      }
      break;
    case 5:
      if (!freed) {
        // The passage is not yet freed, so the talk ends with the map unchanged and Tomicend can
        // be asked again.
        CloseConversation(game);
      } else if (wantsBook) {
        // The bonus rises only here: a hero with bonus 12 stays below 15 through steps 4 and 5,
        // then holds 15.
        st.spellItemBonus = kBookBonus;
        CloseConversation(game);
        CellToGrass(game, 152);
      } else {
        // A hero who declines gets 600 experience instead. The talk then reaches step 6, which
        // closes it and turns cell 152 to grass as the book path does.
        Say(game, "s6.again.5.declined");
        PlayCue(game, Cue::Zakup);
        AddTo(st.experience, 600);
        RefreshCharacterSheet(game);
        CheckLevelUp(game);
      }
      break;
    default:
      CloseConversation(game);
      CellToGrass(game, 152);
      break;
  }
}

void PespnusCavesScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  // Here the hero speaks on the odd steps, the reverse of Tomicend's first talk.
  if (step >= 1 && step <= 8) {
    if (step % 2 == 1)
      SayHero(game, "s7." + std::to_string(step));
    else
      Say(game, "s7." + std::to_string(step));
  } else {
    // Any step outside 1..8 ends the talk: four life potions are given and cell 625 becomes grass.
    AddTo(st.lifePotions, 4);
    ShowPotionCounters(game);
    PlayCue(game, Cue::Zakup);
    CellToGrass(game, 625);
    CloseConversation(game);
  }
}

}  // namespace tq
