// Soak: many fights played by the autoplay player at random speeds and accuracies, with the fight
// invariants checked after every timer tick and every input. The CI run is short; set
// TAPQUEST_SOAK_FIGHTS for a long one (see docs/performance.md).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "bot/autoplay.h"
#include "bot/invariants.h"
#include "combat/enemies/fight_setup.h"
#include "core/key_dispatch.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

struct FixedFight {
  int cell, chapter, code;
};
constexpr FixedFight kFixed[] = {{135, 1, 18}, {46, 1, 18},  {65, 1, 18}, {626, 2, 18}, {274, 3, 18},
                                 {64, 3, 18},  {130, 3, 18}, {64, 2, 17}, {421, 4, 17}};

// Sets up a hero and one monster next to him, at random but within the game's ranges.
// Starts the fight of a monster code, as the map does when the hero stands next to it.
void StartFight(Game& g, int code) {
  g.state.encounterOnGrass = code == 15 || code == 18;
  switch (code) {
    case 15:
      SetUpRandomGrassFight(g);
      break;
    case 16:
      SetUpRandomDirtFight(g);
      break;
    case 17:
      SetUpFixedDirtFight(g);
      break;
    default:
      SetUpFixedGrassFight(g);
      break;
  }
}

int SetUpEncounter(Game& g, std::mt19937_64& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  GameState& st = g.state;
  st.level = static_cast<int16_t>(pick(1, 40));
  st.strength = static_cast<int16_t>(pick(6, 45));
  st.endurance = static_cast<int16_t>(pick(6, 45));
  st.intelligence = static_cast<int16_t>(pick(6, 45));
  st.maxLife = static_cast<int16_t>(3 * st.endurance);
  st.maxMana = st.intelligence;
  for (int i = 0; i < 11; ++i) st.abilities[i] = pick(0, 2) == 0;
  for (int i = 0; i < 4; ++i) st.spellUsable[i] = st.abilities[i + 1];
  st.lifePotions = static_cast<int16_t>(pick(0, 5));
  st.manaPotions = static_cast<int16_t>(pick(0, 5));
  st.weaponBonus = static_cast<int16_t>(pick(0, 30));
  st.armourBonus = static_cast<int16_t>(pick(0, 30));
  st.vitalityItemBonus = static_cast<int16_t>(pick(0, 30));
  st.spellItemBonus = static_cast<int16_t>(pick(0, 30));
  const int presets[] = {200, 150, 100};
  st.difficultyFactor = static_cast<int16_t>(pick(0, 3) < 3 ? presets[pick(0, 2)] : pick(1, 301));

  for (int c = 0; c < kMapCells; ++c) g.state.map.setTile(c, 11);
  int monster = 0, code = 0;
  if (pick(0, 1) == 0) {
    const FixedFight& f = kFixed[pick(0, 8)];
    monster = f.cell;
    code = f.code;
    st.chapter = static_cast<int16_t>(f.chapter);
  } else {
    monster = 300;
    code = pick(15, 16);
    st.chapter = static_cast<int16_t>(pick(1, 4));
  }
  st.playerCell = static_cast<int16_t>(monster >= kMapColumns ? monster - kMapColumns : monster + kMapColumns);
  g.state.map.setTile(monster, static_cast<int16_t>(code));
  g.state.encounterCell = static_cast<int16_t>(monster);
  g.session.mapLoaded = true;
  g.screen.Frame2.hide();
  g.screen.Frame14.hide();
  return code;
}

}  // namespace

TEST(Soak, FightsKeepTheirInvariants) {
  const char* env = std::getenv("TAPQUEST_SOAK_FIGHTS");
  const int fights = env ? std::atoi(env) : 120;
  int won = 0, lost = 0;
  for (int i = 0; i < fights; ++i) {
    TestGame t(static_cast<uint64_t>(i) + 1);
    Game& g = t.game;
    std::mt19937_64 rng(static_cast<uint64_t>(i) * 7919 + 13);
    const int code = SetUpEncounter(g, rng);

    std::string broken;
    auto check = [&] {
      if (broken.empty()) broken = CheckFightInvariants(g);
    };
    g.timers.setObserver([&](Game&, TimerId) { check(); });
    StartFight(g, code);
    check();
    ASSERT_TRUE(g.state.inCombat) << "fight " << i << " did not start";

    BotConfig cfg;
    cfg.wpm = std::uniform_real_distribution<double>(15, 160)(rng);
    cfg.accuracy = std::uniform_real_distribution<double>(0.75, 1.0)(rng);
    cfg.seed = static_cast<uint64_t>(i);
    cfg.afterInput = check;
    Autoplay bot(g, cfg);
    bool win = bot.playFight();
    if (!win && g.screen.Frame15.shown()) {
      // Take the lost fight once more: the retry must keep the rules too.
      g.events.click(g, "Command13");
      check();
      win = bot.playFight();
    }
    if (std::getenv("TAPQUEST_SOAK_VERBOSE"))
      std::printf("fight %d code %d level %d: %s after %lld ms, %d keys, wpm %.0f acc %.2f\n", i, code, g.state.level,
                  win ? "won" : "lost", static_cast<long long>(g.timers.now()), bot.report().keys, cfg.wpm,
                  cfg.accuracy);
    if (win) {
      ++won;
      // Back to the map: nothing of the fight may tick on there.
      g.advanceBy(200);
      KeyDown(g, vk::kSpace);
      check();
    } else {
      ++lost;
    }
    g.advanceBy(8000);
    check();
    ASSERT_EQ(broken, "") << "fight " << i << " at " << g.timers.now() << " ms, wpm " << cfg.wpm << ", accuracy "
                          << cfg.accuracy;
  }
  RecordProperty("won", won);
  RecordProperty("lost", lost);
  EXPECT_GT(won, 0);
}

}  // namespace tq
