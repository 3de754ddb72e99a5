// Which cue each moment of a fight plays, and that the random cue picks draw where they should.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/end_of_combat.h"
#include "combat/player/player_actions.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

namespace {

using Log = std::vector<std::pair<std::string, std::string>>;

// Counts only "play" entries for the file; "prev" and "stop" entries for it do not make it played.
bool played(const Log& log, const std::string& file) {
  return std::count(log.begin(), log.end(), std::pair<std::string, std::string>{file, "play"}) > 0;
}

}  // namespace

// A draw up to 0.5 plays blok1.wav and above it blok2.wav; with sound off nothing is logged, yet
// one of the two scripted values is still used.
TEST(CombatSounds, BlockPicksItsSoundByTheDrawEvenWhenSilent) {
  for (auto [rnd, file] : {std::pair{0.5, "blok1.wav"}, {0.51, "blok2.wav"}}) {
    Fight f;
    f.elfFight();
    f.media.take();
    f.game.rnd.script(rnd);
    CompleteBlock(f.game, 1);
    Log log = f.media.take();
    EXPECT_TRUE(played(log, file)) << rnd;
    EXPECT_EQ(log.size(), 2u);  // prev + play
  }
  Fight f;
  f.elfFight();
  f.st().soundOn = false;
  f.media.take();
  f.game.rnd.script({0.9, 0.25});
  CompleteBlock(f.game, 1);
  EXPECT_TRUE(f.media.take().empty());
  EXPECT_EQ(f.game.rnd.scriptedLeft(), 1u);  // the pick is drawn all the same
}

// The punch is picked by thirds: up to 0.3 punch1, up to 0.6 punch2, above that punch3; a blow
// that kills plays attack.wav and the fanfare and no punch.
TEST(CombatSounds, StrikePunchesByThirdsAndAKillPlaysTheAttack) {
  const std::pair<double, const char*> cases[] = {
      {0.3, "punch1.wav"}, {0.31, "punch2.wav"}, {0.6, "punch2.wav"}, {0.61, "punch3.wav"}};
  for (auto [rnd, file] : cases) {
    Fight f;
    f.elfFight();
    f.media.take();
    // The first value is drawn before the punch, as the damage roll; the second picks the punch.
    f.game.rnd.script({0.0, rnd});
    StrikeEnemy(f.game, 1, 1);
    EXPECT_TRUE(played(f.media.take(), file)) << rnd;
  }
  Fight f;
  f.elfFight();
  f.st().enemyHealth[1] = 5;
  f.media.take();
  f.game.rnd.script({0.0});
  StrikeEnemy(f.game, 1, 1);
  Log log = f.media.take();
  EXPECT_TRUE(played(log, "attack.wav"));
  EXPECT_TRUE(played(log, "fanfare_x.wav"));
  for (const char* punch : {"punch1.wav", "punch2.wav", "punch3.wav"}) EXPECT_FALSE(played(log, punch));
  // With music on, the fight tunes and the map tunes are stopped for the fanfare.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& e) { return e.second == "stop"; }), 5);
}

// With music off the kill stops no tune, and 1700 ms later the reward plays coins1.wav.
TEST(CombatSounds, VictoryWithoutMusicStopsNothingAndTheRewardRingsCoins) {
  Fight f;
  f.st().musicOn = false;
  f.elfFight();
  f.st().enemyHealth[1] = 1;
  f.media.take();
  f.game.rnd.script({0.0});
  StrikeEnemy(f.game, 1, 1);
  Log log = f.media.take();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& e) { return e.second == "stop"; }), 0);
  f.game.advanceBy(1700);
  EXPECT_TRUE(played(f.media.take(), "coins1.wav"));
}

TEST(CombatSounds, DefeatThenDeathPanel) {
  Fight f;
  f.elfFight();
  f.media.take();
  HeroDefeated(f.game);
  EXPECT_TRUE(played(f.media.take(), "przegrana1.wav"));
  f.game.advanceBy(1000);
  Log log = f.media.take();
  EXPECT_TRUE(played(log, "przegrana2.wav"));
  EXPECT_TRUE(std::count(log.begin(), log.end(), std::pair<std::string, std::string>{"walka1.mid", "stop"}) > 0);
}

// One life potion and 40 mana let every spell and the potion go in turn; blessing and the potion
// share eliksir.wav.
TEST(CombatSounds, SpellsAndPotions) {
  Fight f;
  f.st().lifePotions = 1;
  f.elfFight();
  f.st().mana = 40;
  f.media.take();
  CastMagicMissile(f.game);
  EXPECT_TRUE(played(f.media.take(), "kula.wav"));
  CastParalysis(f.game);
  EXPECT_TRUE(played(f.media.take(), "paraliz.wav"));
  CastBlessing(f.game);
  EXPECT_TRUE(played(f.media.take(), "eliksir.wav"));
  DrinkLifePotion(f.game);
  EXPECT_TRUE(played(f.media.take(), "eliksir.wav"));
}

}  // namespace tq
