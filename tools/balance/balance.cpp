// The balance tool. With no argument it prints docs/balance.md: the slowest typing speed at which
// the autoplay player wins each fixed fight at each preset difficulty. The hero of each fight is
// the one a reference playthrough (60 words a minute, 95% right, "Zaawansowany") brought to it.
//   --heroes       prints data/coach/reference_fights.tsv: those heroes, for the coach's suggestion
//   --suggestions  prints the table of docs/coach.md: the suggestion by speed at each chapter's start
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bot/autoplay.h"
#include "bot/fight_simulator.h"
#include "coach/reference_fights.h"
#include "coach/suggested_difficulty.h"
#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {
namespace {

struct Fixed {
  int chapter, cell, code;
  const char* what;
};
constexpr Fixed kFights[] = {{1, 135, 18, "a lone rat"},
                             {1, 46, 18, "the dark elf in the hut"},
                             {1, 65, 18, "two dark elves at the gate"},
                             {2, 64, 17, "the beast in the passage"},
                             {2, 626, 18, "the lightning-fast undead"},
                             {3, 274, 18, "the merchant's besiegers"},
                             {3, 64, 18, "two vampires and a necromancer"},
                             {3, 130, 18, "a ghoul pack and a necromancer"},
                             {4, 421, 17, "the dragons and the Black Dragon"}};
constexpr int kDifficulties[] = {200, 150, 100};
constexpr const char* kDifficultyNames[] = {"Początkujący (200)", "Zaawansowany (150)", "Wymiatacz (100)"};
constexpr const char* kPresetNames[] = {"Początkujący", "Zaawansowany", "Wymiatacz"};

struct World {
  explicit World(uint64_t seed) : game(media, GameFiles::standard("/tmp")) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, seed);
  }
  LoggingMedia media;
  Game game;
};

// Wins at least two of three tries.
bool Wins(BotFightSimulator& sim, const SimulatedFight& f, int difficulty, double wpm) {
  int won = 0;
  for (uint64_t seed : {11u, 22u, 33u}) won += sim.wins(f, static_cast<int16_t>(difficulty), wpm, 0.95, seed) ? 1 : 0;
  return won >= 2;
}

int SlowestWinning(BotFightSimulator& sim, const SimulatedFight& f, int difficulty) {
  int lo = 5, hi = 300;
  if (!Wins(sim, f, difficulty, hi)) return -1;
  if (Wins(sim, f, difficulty, lo)) return lo;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (Wins(sim, f, difficulty, mid) ? hi : lo) = mid;
  }
  return hi;
}

// The reference playthrough and the hero it brought to each fixed fight, in the table's order.
struct Reference {
  BotReport report;
  std::vector<SimulatedFight> fights;  ///< only the fights it reached
  std::map<std::pair<int, int>, SimulatedFight> at;
};

Reference PlayReference() {
  World ref(7);
  BotConfig cfg;
  cfg.wpm = 60;
  cfg.accuracy = 0.95;
  Autoplay bot(ref.game, cfg);
  Reference r;
  r.report = bot.playToEnd();
  for (const FightSnapshot& s : r.report.fights) {
    SimulatedFight f;
    f.chapter = s.hero.chapter;
    f.cell = s.cell;
    f.hero = s.hero;
    f.spellUsable = s.spellUsable;
    r.at.emplace(std::make_pair(f.chapter, f.cell), f);  // the first time the hero came to it
  }
  for (const Fixed& f : kFights) {
    auto it = r.at.find({f.chapter, f.cell});
    if (it == r.at.end()) continue;
    it->second.code = f.code;
    r.fights.push_back(it->second);
  }
  return r;
}

int PrintBalance() {
  const Reference ref = PlayReference();
  const BotReport& report = ref.report;
  BotFightSimulator sim(GameFiles::standard("/tmp"));
  std::printf("# Balance: the slowest winning typing speed per fixed fight\n\n");
  std::printf("Produced by `scripts/balance` (tools/balance/balance.cpp); do not edit by hand.\n\n");
  std::printf(
      "Each fight is played by the autoplay player at 95%% accuracy against the hero that a\n"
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
    auto it = ref.at.find({f.chapter, f.cell});
    if (it == ref.at.end()) {
      std::printf("| %d | %d | %s | – | not reached | not reached | not reached |\n", f.chapter, f.cell, f.what);
      continue;
    }
    SimulatedFight fight = it->second;
    fight.code = f.code;
    std::printf("| %d | %d | %s | %d |", f.chapter, f.cell, f.what, fight.hero.level);
    for (int d : kDifficulties) {
      const int wpm = SlowestWinning(sim, fight, d);
      if (wpm < 0)
        std::printf(" over 300 |");
      else
        std::printf(" %d |", wpm);
      std::fflush(stdout);
    }
    std::printf("\n");
  }
  std::printf(
      "\nChapter 1 levels of the reference playthrough: the hero left chapter 1 at level %d "
      "(the border guard wants 5).\n",
      report.chapters.empty() ? 0 : report.chapters[0].level);
  return 0;
}

int PrintHeroes() {
  const Reference ref = PlayReference();
  std::fputs(ReferenceFightsText(ref.fights).c_str(), stdout);
  return ref.fights.size() == std::size(kFights) ? 0 : 1;
}

int PrintSuggestions() {
  const GameFiles files = GameFiles::standard("/tmp");
  const std::vector<SimulatedFight> all = LoadReferenceFights(files.dataSubdir("coach") / kReferenceFightsFile);
  if (all.empty()) {
    std::fprintf(stderr, "no reference fights: run scripts/balance --heroes first\n");
    return 1;
  }
  BotFightSimulator sim(files);
  constexpr double kAccuracy = 0.97;
  std::printf("| Speed (wpm) | Chapter 1 | Chapter 2 | Chapter 3 | Chapter 4 |\n|---|---|---|---|---|\n");
  for (int wpm : {20, 30, 40, 45, 60, 75, 90, 120}) {
    std::printf("| %d |", wpm);
    for (int chapter = 1; chapter <= 4; ++chapter) {
      std::vector<SimulatedFight> fights;
      for (const SimulatedFight& f : all)
        if (f.chapter == chapter) fights.push_back(f);
      const PlannedDifficulty p = PlanDifficulty(sim, fights, Pace{static_cast<double>(wpm), kAccuracy});
      const DifficultyChoice& c = p.choice;
      const std::string shown = c.option == 3
                                    ? "Własny " + std::to_string(c.percent) + "%"
                                    : std::string(kPresetNames[c.option]) + " " + std::to_string(c.percent) + "%";
      std::printf(" %d (%s)%s |", c.factor, shown.c_str(), p.wins ? "" : ", none wins");
      std::fflush(stdout);
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace
}  // namespace tq

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--heroes") == 0) return tq::PrintHeroes();
  if (argc > 1 && std::strcmp(argv[1], "--suggestions") == 0) return tq::PrintSuggestions();
  return tq::PrintBalance();
}
