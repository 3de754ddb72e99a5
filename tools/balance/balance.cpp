// Prints docs/balance.md: the slowest typing speed at which the autoplay player wins each fixed
// fight at each preset difficulty. The hero of each fight is the one a reference playthrough
// (60 words a minute, 95% right, "Zaawansowany") brought to it.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bot/autoplay.h"
#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {
namespace {

struct Fixed {
  int chapter, cell, code;
  const char* what;
};
constexpr Fixed kFights[] = {
    {1, 135, 18, "a lone rat"},         {1, 46, 18, "the dark elf in the hut"},
    {1, 65, 18, "two dark elves at the gate"}, {2, 64, 17, "the beast in the passage"},
    {2, 626, 18, "the lightning-fast undead"}, {3, 274, 18, "the merchant's besiegers"},
    {3, 64, 18, "two vampires and a necromancer"}, {3, 130, 18, "a ghoul pack and a necromancer"},
    {4, 421, 17, "the dragons and the Black Dragon"}};
constexpr int kDifficulties[] = {200, 150, 100};
constexpr const char* kDifficultyNames[] = {"Początkujący (200)", "Zaawansowany (150)", "Wymiatacz (100)"};

struct World {
  explicit World(uint64_t seed) : game(media, GameFiles::standard("/tmp")) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, seed);
  }
  LoggingMedia media;
  Game game;
};

bool Fight(const FightSnapshot& snapshot, const Fixed& f, int difficulty, double wpm, uint64_t seed) {
  const SavedFields& hero = snapshot.hero;
  World w(seed);
  Game& g = w.game;
  GameState& st = g.state;
  st.chapter = static_cast<int16_t>(f.chapter);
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
  st.spellUsable = snapshot.spellUsable;
  st.difficultyFactor = static_cast<int16_t>(difficulty);
  g.screen.List4.items.clear();
  for (int i = 0; i < 11; ++i)
    if (hero.abilities[i]) g.screen.List4.items.push_back(st.abilityNames[i]);
  for (int c = 0; c < kMapCells; ++c) st.map.setTile(c, 11);
  st.map.setTile(f.cell, static_cast<int16_t>(f.code));
  st.playerCell = static_cast<int16_t>(f.cell + kMapColumns);
  g.session.mapLoaded = true;
  g.screen.Frame2.hide();
  g.screen.Frame14.hide();
  KeyDown(g, vk::kSpace);
  if (!st.inCombat) return false;
  BotConfig cfg;
  cfg.wpm = wpm;
  cfg.accuracy = 0.95;
  cfg.seed = seed;
  Autoplay bot(g, cfg);
  return bot.playFight();
}

// Wins at least two of three tries.
bool Wins(const FightSnapshot& hero, const Fixed& f, int difficulty, double wpm) {
  int won = 0;
  for (uint64_t seed : {11u, 22u, 33u}) won += Fight(hero, f, difficulty, wpm, seed) ? 1 : 0;
  return won >= 2;
}

int SlowestWinning(const FightSnapshot& hero, const Fixed& f, int difficulty) {
  int lo = 5, hi = 300;
  if (!Wins(hero, f, difficulty, hi)) return -1;
  if (Wins(hero, f, difficulty, lo)) return lo;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (Wins(hero, f, difficulty, mid) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace
}  // namespace tq

int main() {
  using namespace tq;
  World ref(7);
  BotConfig cfg;
  cfg.wpm = 60;
  cfg.accuracy = 0.95;
  Autoplay bot(ref.game, cfg);
  const BotReport report = bot.playToEnd();
  std::map<std::pair<int, int>, FightSnapshot> heroAt;
  for (const FightSnapshot& s : report.fights) heroAt.emplace(std::make_pair(int{s.hero.chapter}, s.cell), s);

  std::printf("# Balance: the slowest winning typing speed per fixed fight\n\n");
  std::printf("Produced by `scripts/balance` (tools/balance/balance.cpp); do not edit by hand.\n\n");
  std::printf("Each fight is played by the autoplay player at 95%% accuracy against the hero that a\n"
              "reference playthrough (seed 7, 60 words a minute, 95%% right, \"Zaawansowany\") brought to\n"
              "it: same level, attributes, equipment, potions and abilities. A speed counts as winning\n"
              "when two of three tries (seeds 11, 22, 33) win; the table gives the slowest such speed in\n"
              "words a minute (five keys a word), found by bisection between 5 and 300. The reference\n"
              "playthrough %s the story in %.1f minutes of game time, with %zu fights.\n\n",
              report.finished ? "finished" : "did not finish", report.totalMs / 60000.0, report.fights.size());
  std::printf("| Chapter | Cell | Fight | Hero level |");
  for (const char* name : kDifficultyNames) std::printf(" %s |", name);
  std::printf("\n|---|---|---|---|---|---|---|\n");
  for (const Fixed& f : kFights) {
    auto it = heroAt.find({f.chapter, f.cell});
    if (it == heroAt.end()) {
      std::printf("| %d | %d | %s | – | not reached | not reached | not reached |\n", f.chapter, f.cell, f.what);
      continue;
    }
    std::printf("| %d | %d | %s | %d |", f.chapter, f.cell, f.what, it->second.hero.level);
    for (int d : kDifficulties) {
      const int wpm = SlowestWinning(it->second, f, d);
      if (wpm < 0) std::printf(" over 300 |");
      else std::printf(" %d |", wpm);
      std::fflush(stdout);
    }
    std::printf("\n");
  }
  std::printf("\nChapter 1 levels of the reference playthrough: the hero left chapter 1 at level %d "
              "(the border guard wants 5).\n",
              report.chapters.empty() ? 0 : report.chapters[0].level);
  return 0;
}
