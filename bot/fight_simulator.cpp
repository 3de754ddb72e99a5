#include "bot/fight_simulator.h"

#include "bot/autoplay.h"
#include "core/game.h"
#include "core/input_door.h"
#include "core/key_dispatch.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {

BotFightSimulator::BotFightSimulator(const GameFiles& files) : files_(files) {
  // The simulated games work in a folder that is never made: they look for nothing of the
  // player's there, and the start-up's sweep of leftover save files has nothing to walk through.
  files_.workDir = files.workDir / ".tapquest-simulated-fight";
}

bool BotFightSimulator::wins(const SimulatedFight& fight, int16_t factor, double wpm, double accuracy, uint64_t seed) {
  LoggingMedia media;
  Game g(media, files_);
  media.setClock([&g] { return g.timers.now(); });
  StartUp(g, seed);

  // The hero as the fight finds him, alone with the monster on an empty map.
  GameState& st = g.state;
  const SavedFields& hero = fight.hero;
  st.chapter = static_cast<int16_t>(fight.chapter);
  st.level = hero.level;
  st.strength = hero.strength;
  st.endurance = hero.endurance;
  st.intelligence = hero.intelligence;
  st.maxLife = hero.maxLife;
  st.maxMana = hero.maxMana;
  st.weaponBonus = hero.weaponBonus;
  st.armourBonus = hero.armourBonus;
  st.vitalityItemBonus = hero.vitalityItemBonus;
  st.spellItemBonus = hero.spellItemBonus;
  st.lifePotions = hero.lifePotions;
  st.manaPotions = hero.manaPotions;
  st.abilities = hero.abilities;
  st.spellUsable = fight.spellUsable;
  st.difficultyFactor = factor;
  g.screen.List4.items.clear();
  for (int i = 0; i < 11; ++i)
    if (hero.abilities[i]) g.screen.List4.items.push_back(st.abilityNames[i]);
  for (int c = 0; c < kMapCells; ++c) st.map.setTile(c, 11);
  st.map.setTile(fight.cell, static_cast<int16_t>(fight.code));
  st.playerCell = static_cast<int16_t>(fight.cell + kMapColumns);
  g.session.mapLoaded = true;
  g.screen.Frame2.hide();
  g.screen.Frame14.hide();
  // Stepping against the monster: Space is the map's "stay", which checks the neighbours.
  door::Key(g, vk::kSpace);
  if (!st.inCombat) return false;

  BotConfig cfg;
  cfg.wpm = wpm;
  cfg.accuracy = accuracy;
  cfg.seed = seed;
  Autoplay bot(g, cfg);
  return bot.playFight();
}

}  // namespace tq
