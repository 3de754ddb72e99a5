// The five characters of the first chapter: two guides, Arivend, Conger and the border guard.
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
constexpr int kElfBeaten = 0, kArivendAsked = 1, kBorderReady = 2, kGuardMet = 3;

// A character line on an even step, the hero's on an odd one: how most of the talk alternates.
void Line(Game& game, const std::string& key, bool hero) {
  if (hero)
    SayHero(game, key);
  else
    Say(game, key);
}
}  // namespace

void FirstGuideScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  // The hero speaks on the even steps up to 16, and on 21 and 23.
  if (step >= 1 && step <= 24) {
    bool hero = (step <= 16 && step % 2 == 0) || step == 21 || step == 23;
    Line(game, "s1." + std::to_string(step), hero);
  }
  if (step == 22) {
    AddTo(st.gold, 100);
    RefreshCharacterSheet(game);
    PlayCue(game, Cue::Coins1);
  } else if (step >= 25) {
    CellToGrass(game, 100);
    CloseConversation(game);
  }
}

void SecondGuideScript(Game& game) {
  const int step = game.state.dialogueStep;
  if (step >= 1 && step <= 12) {
    Line(game, "s2." + std::to_string(step), step % 2 == 0);
  } else {
    CellToGrass(game, 39);
    CloseConversation(game);
  }
}

void ArivendScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  if (!st.storyFlags[kArivendAsked]) {
    if (step >= 1 && step <= 9) {
      Line(game, "s3.first." + std::to_string(step), step % 2 == 0);
    } else {
      st.storyFlags[kArivendAsked] = true;
      CloseConversation(game);
    }
    return;
  }
  const bool elfGone = st.storyFlags[kElfBeaten];
  switch (step) {
    case 1:
      Say(game, "s3.again.1");
      break;
    case 2:
      SayHero(game, "s3.again.2");
      break;
    case 3:
      Say(game, "s3.again.3");
      break;
    case 4:
      SayHero(game, elfGone ? "s3.again.4.done" : "s3.again.4.working");
      break;
    case 5:
      if (elfGone)
        Say(game, "s3.again.5.done");
      else
        CloseConversation(game);  // Arivend stays and waits
      break;
    case 6:
      // The old sword only if it is an improvement on what the hero carries.
      if (st.weaponBonus < 11) {
        Say(game, "s3.again.6.sword");
        EquipItem(game, 0, 10);
        PlayCue(game, Cue::Zakup);
      } else {
        Say(game, "s3.again.6.gold");
        AddTo(st.gold, 50);
        PlayCue(game, Cue::Coins1);
        RefreshCharacterSheet(game);
      }
      break;
    case 7:
      SayHero(game, "s3.again.7");
      break;
    default:
      CellToGrass(game, 611);
      CloseConversation(game);
      AddTo(st.experience, 100);
      RefreshCharacterSheet(game);
      CheckLevelUp(game);
      PlayCue(game, Cue::Zakup);
      break;
  }
}

void CongerScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  if (step >= 1 && step <= 11) {
    Line(game, "s4." + std::to_string(step), step % 2 == 0);
    if (step == 8) {
      AddTo(st.lifePotions, 2);
      AddTo(st.manaPotions, 2);
      ShowPotionCounters(game);
      PlayCue(game, Cue::Zakup);
    }
  } else {
    CellToGrass(game, 592);
    CloseConversation(game);
  }
}

namespace {
// The guard lets the hero through: he is gone, and the crossing is worth experience.
void GuardStepsAside(Game& game) {
  CellToGrass(game, 64);
  CloseConversation(game);
  AddTo(game.state.experience, 200);
  RefreshCharacterSheet(game);
  CheckLevelUp(game);
  PlayCue(game, Cue::Zakup);
}
}  // namespace

void BorderGuardScript(Game& game) {
  GameState& st = game.state;
  const int step = st.dialogueStep;
  const bool ready = st.storyFlags[kBorderReady];
  if (!st.storyFlags[kGuardMet]) {
    switch (step) {
      case 1:
        Say(game, "s5.first.1");
        break;
      case 2:
        SayHero(game, "s5.first.2");
        break;
      case 3:
        Say(game, "s5.first.3");
        break;
      case 4:
        SayHero(game, ready ? "s5.first.4.ready" : "s5.first.4.unready");
        break;
      case 5:
        if (ready) {
          Say(game, "s5.first.5.ready");
        } else {
          st.storyFlags[kGuardMet] = true;
          CloseConversation(game);
        }
        break;
      default:
        GuardStepsAside(game);
        break;
    }
    return;
  }
  switch (step) {
    case 1:
      SayHero(game, "s5.again.1");
      break;
    case 2:
      Say(game, ready ? "s5.again.2.ready" : "s5.again.2.unready");
      break;
    case 3:
      if (ready)
        GuardStepsAside(game);
      else
        SayHero(game, "s5.again.3.unready");
      break;
    default:
      CloseConversation(game);
      break;
  }
}

}  // namespace tq
