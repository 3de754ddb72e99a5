// Letter draws, the reset of all combinations and the typing rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "coach/coach.h"
#include "combat/enemies/attack_cycle.h"
#include "combat/player/player_actions.h"
#include "core/key_dispatch.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

TEST(Letters, TableMapsEveryDrawAndNeverGivesV) {
  Fight f;
  const std::string expected = "AABCDEFGHIJKLMNOPQRSTUWXYZZ";  // k = 0..26
  for (int k = 0; k <= 26; ++k) {
    f.game.rnd.script(RndFor(k, 26));
    EXPECT_EQ(Litera(f.game), expected[k]) << "k = " << k;
  }
  // Sweep the whole unit interval finely: V never comes, every other capital does.
  std::set<char> seen;
  for (int i = 0; i < 26000; ++i) {
    f.game.rnd.script(i / 26000.0);
    seen.insert(Litera(f.game));
  }
  EXPECT_EQ(seen.count('V'), 0u);
  EXPECT_EQ(seen.size(), 25u);
}

TEST(Letters, HeadDrawSkipsLettersHeldByAnyHeadShownOrHidden) {
  Fight f;
  for (Element& h : f.s().Label20) h.caption = "Q";
  f.s().Label20[0].caption = "B";
  f.s().Label20[12].caption = "C";
  f.s().Label20[12].hide();
  f.game.rnd.script({RndFor(2, 26), RndFor(3, 26), RndFor(17, 26), RndFor(4, 26)});  // B, C, Q, D
  EXPECT_EQ(Litera_p(f.game), 'D');
  EXPECT_EQ(f.game.rnd.scriptedLeft(), 0u);
}

// The plain draw with letter training: trained letters come at least three times as often as the
// median other letter, the others keep at least half their usual share, the heads stay distinct and
// V never comes. Off, the draw is the usual one (A and Z half again as likely), and marked letters
// with the switch off change nothing.
TEST(Letters, TrainingWeighsThePlainDrawButNotTheHeads) {
  struct Case {
    bool on;
    const char* marked;
  } cases[] = {{false, ""}, {false, "QZX"}, {true, "QZX"}, {true, "AJQWZ"}};
  constexpr int kLetters = 20000;
  std::array<double, 26> usualShare{};
  for (char c = 'A'; c <= 'Z'; ++c) usualShare[c - 'A'] = c == 'V' ? 0 : (c == 'A' || c == 'Z' ? 1.5 : 1.0) / 26;
  std::vector<std::string> offDraws;

  for (const Case& c : cases) {
    Fight f;
    f.threeEnemies();
    CoachOf(f.game).training = {c.on, c.marked};
    EXPECT_EQ(BeginFightTraining(f.game), c.on ? c.marked : "");
    std::array<int, 26> count{};
    std::string drawn;
    int total = 0;
    while (total < kLetters) {
      ResetCombinations(f.game);
      std::set<std::string> heads;
      for (const Element& h : f.s().Label20) heads.insert(h.caption);
      ASSERT_EQ(heads.size(), 13u) << c.marked;
      ASSERT_EQ(heads.count("V"), 0u) << c.marked;
      for (int n = 1; n <= kActionCount; ++n)
        for (const Element& cell : ExtraRow(f.s(), n)) {
          ++count[cell.caption.at(0) - 'A'];
          drawn += cell.caption;
          ++total;
        }
    }
    ASSERT_EQ(count['V' - 'A'], 0) << c.marked;

    if (!c.on) {
      // Pearson's chi-square over the 25 letters (24 degrees of freedom): 60 is far in the tail.
      double chi2 = 0;
      for (int i = 0; i < 26; ++i) {
        if (usualShare[i] == 0) continue;
        const double expected = usualShare[i] * total;
        chi2 += (count[i] - expected) * (count[i] - expected) / expected;
      }
      EXPECT_LT(chi2, 60) << c.marked;
      offDraws.push_back(drawn);
      continue;
    }
    const std::string trained = c.marked;
    std::vector<int> others;
    for (int i = 0; i < 26; ++i) {
      const char letter = static_cast<char>('A' + i);
      if (letter == 'V' || trained.find(letter) != std::string::npos) continue;
      others.push_back(count[i]);
      EXPECT_GE(count[i], 0.5 * usualShare[i] * total) << letter << " with " << trained;
    }
    std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
    const int median = others[others.size() / 2];
    for (char letter : trained) EXPECT_GE(count[letter - 'A'], 3 * median) << letter << " with " << trained;
  }
  // Off, the marks are not looked at: the same seed draws the same letters.
  ASSERT_EQ(offDraws.size(), 2u);
  EXPECT_EQ(offDraws[0], offDraws[1]);
}

TEST(Reset, HeadsAllDifferentAndMarksCleared) {
  Fight f;
  f.elfFight();
  for (int round = 0; round < 50; ++round) {
    f.s().Label22[0].sunken = true;
    f.st().currentAction = 5;
    ResetCombinations(f.game);
    std::set<std::string> heads;
    for (const Element& h : f.s().Label20) heads.insert(h.caption);
    ASSERT_EQ(heads.size(), 13u);
    EXPECT_EQ(f.st().currentAction, 0);
    EXPECT_FALSE(f.s().Label22[0].sunken);
    EXPECT_EQ(f.s().Label22[0].back, kBlockColour);
  }
}

TEST(Reset, TwoAttacksOnOneEnemyNeverShareALength) {
  Fight f;
  f.threeEnemies();
  for (int round = 0; round < 200; ++round) {
    ResetCombinations(f.game);
    for (int slot = 0; slot < 3; ++slot) {
      const int a = f.shownExtras(AttackAction(slot, false));
      const int b = f.shownExtras(AttackAction(slot, true));
      EXPECT_NE(a, b);
      for (int len : {a, b}) EXPECT_TRUE(len == 3 || len == 5 || len == 7) << len;
    }
  }
}

TEST(Reset, AttackLengthsFromScriptedDrawsWithAndWithoutTheQuickBlow) {
  Fight f;
  f.twoElves();  // slots 0 and 2 alive, slot 1 empty
  // Slot 0: a = 0 (redrawn), 2; b = 2 (same, redrawn), 3. Slot 1 (empty) still draws: 1, 2.
  // Slot 2: a = 4 (redrawn), 1; b = 3.
  f.game.rnd.script({RndFor(0, 4), RndFor(2, 4), RndFor(2, 4), RndFor(3, 4), RndFor(1, 4), RndFor(2, 4), RndFor(4, 4),
                     RndFor(1, 4), RndFor(3, 4)});
  ResetCombinations(f.game);
  EXPECT_EQ(f.shownExtras(4), 5);  // attack of strength 2: six letters
  EXPECT_EQ(f.shownExtras(5), 7);
  EXPECT_EQ(f.shownExtras(6), 0);  // no enemy in the middle
  EXPECT_EQ(f.shownExtras(7), 0);
  EXPECT_EQ(f.shownExtras(8), 3);
  EXPECT_EQ(f.shownExtras(9), 7);

  f.st().abilities[6] = true;  // "Błyskawiczny cios": one letter less on every attack
  f.game.rnd.script({RndFor(1, 4), RndFor(3, 4), RndFor(1, 4), RndFor(2, 4), RndFor(2, 4), RndFor(3, 4)});
  ResetCombinations(f.game);
  EXPECT_EQ(f.shownExtras(4), 2);
  EXPECT_EQ(f.shownExtras(5), 6);
  EXPECT_EQ(f.shownExtras(8), 4);
  EXPECT_EQ(f.shownExtras(9), 6);
}

TEST(Reset, SpellsOfferedOnlyWhileAffordable) {
  Fight f;
  f.st().spellUsable = {true, false, false, false};  // magic missile only, cost 4
  f.elfFight();
  EXPECT_TRUE(f.s().Label20[9].visible);
  EXPECT_FALSE(f.s().Label20[10].visible);
  EXPECT_EQ(f.shownExtras(10), 3);
  EXPECT_EQ(f.s().Image14[0].picture, "spell/0");

  f.st().mana = 3;
  ResetCombinations(f.game);
  EXPECT_FALSE(f.s().Label20[9].visible);
  EXPECT_FALSE(f.s().Image14[0].visible);
  EXPECT_EQ(f.shownExtras(10), 0);
  f.st().mana = 15;
  ResetCombinations(f.game);  // more mana alone does not bring the row back
  EXPECT_FALSE(f.s().Label20[9].visible);
}

TEST(Reset, OfTwoUsableSpellsOnlyTheAffordableOneIsOffered) {
  Fight f;
  f.st().spellUsable = {true, true, false, false};  // missile 4, fireball 10
  f.elfFight();
  EXPECT_TRUE(f.s().Label20[10].visible);
  f.st().mana = 6;
  ResetCombinations(f.game);
  EXPECT_TRUE(f.s().Label20[9].visible);
  EXPECT_EQ(f.shownExtras(10), 3);
  EXPECT_FALSE(f.s().Label20[10].visible);
  EXPECT_FALSE(f.s().Image14[1].visible);
}

TEST(Reset, SpellDrawsPickBySpellAndTheSecondDiffers) {
  Fight f;
  f.st().spellUsable = {true, true, true, true};
  f.st().intelligence = 30;
  f.st().maxMana = 30;
  f.elfFight();
  // Attack strengths for three slots, then: first spell draws 0 (discarded), 4 (blessing);
  // second draws 4 (same spell, refused), 5 (discarded), 3 (paralysis).
  f.game.rnd.script({RndFor(1, 4), RndFor(2, 4), RndFor(1, 4), RndFor(2, 4), RndFor(1, 4), RndFor(2, 4), RndFor(0, 5),
                     RndFor(4, 5), RndFor(4, 5), RndFor(5, 5), RndFor(3, 5)});
  ResetCombinations(f.game);
  EXPECT_EQ(f.shownExtras(10), 9);
  EXPECT_EQ(f.s().Image14[0].picture, "spell/3");
  EXPECT_EQ(f.shownExtras(11), 5);
  EXPECT_EQ(f.s().Image14[1].picture, "spell/2");
}

TEST(Reset, PotionRowsFollowTheirHeads) {
  Fight f;
  f.st().lifePotions = 1;
  f.elfFight();
  EXPECT_EQ(f.shownExtras(12), 4);
  EXPECT_FALSE(f.s().Label20[12].visible);
  EXPECT_EQ(f.shownExtras(13), 0);
}

TEST(Keys, SelectionTypingAndStepsBack) {
  Fight f;
  f.elfFight();
  f.freezeEnemies();
  const int n = AttackAction(1, true);
  f.st().abilities = {};
  ASSERT_GE(f.shownExtras(n), 3);
  f.key(f.head(n));
  EXPECT_EQ(f.st().currentAction, n);
  EXPECT_TRUE(HeadCell(f.s(), n).sunken);
  f.key(f.extra(n, 0));
  f.key(f.extra(n, 1));
  f.key(f.extra(n, 2));
  // Two wrong keys after three letters leave one letter typed; the action stays selected.
  f.key(f.wrongFor(n));
  f.key(f.wrongFor(n));
  EXPECT_EQ(f.st().currentAction, n);
  EXPECT_TRUE(ExtraRow(f.s(), n)[0].sunken);
  EXPECT_FALSE(ExtraRow(f.s(), n)[1].sunken);
  EXPECT_EQ(ExtraRow(f.s(), n)[1].back, kAttackColour);
  // Back to the head, then past it: the selection is gone and that key is not tried as a head.
  f.key(f.wrongFor(n));
  EXPECT_EQ(f.st().currentAction, n);
  const char otherHead = f.head(AttackAction(1, false));
  f.key(otherHead);
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_FALSE(HeadCell(f.s(), n).sunken);
  EXPECT_FALSE(HeadCell(f.s(), AttackAction(1, false)).sunken);
}

TEST(Keys, NonLettersAreWrongWhileSelectedAndNothingOtherwise) {
  Fight f;
  f.elfFight();
  f.freezeEnemies();
  // Shift, Space, digits, Enter, punctuation, Home, Delete, Menu.
  for (int code : {16, 32, 48, 57, 13, 186, 188, 190, 191, 192, 219, 222, 226, 36, 46, 93, 300, -5}) {
    HandleCombatKey(f.game, code);
    EXPECT_EQ(f.st().currentAction, 0) << code;
  }
  const int n = AttackAction(1, false);
  f.key(f.head(n));
  f.key(f.extra(n, 0));
  f.key(f.extra(n, 1));
  HandleCombatKey(f.game, 32);  // Space steps back
  EXPECT_FALSE(ExtraRow(f.s(), n)[1].sunken);
  KeyDown(f.game, 188);  // so does a comma slipped onto
  EXPECT_FALSE(ExtraRow(f.s(), n)[0].sunken);
  KeyDown(f.game, 190);  // and a period drops the selection
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_FALSE(HeadCell(f.s(), n).sunken);
}

TEST(Keys, KeypadDigitsAndFunctionKeysTypeLetters) {
  Fight f;
  f.elfFight();
  f.freezeEnemies();
  const int n = AttackAction(1, false);
  // The keypad digits 1..9 are codes 97..105 ("a".."i"), F1..F11 are 112..122 ("p".."z").
  for (Element& h : f.s().Label20) h.caption = "-";
  for (auto [code, letter] : {std::pair{97, 'A'}, {105, 'I'}, {112, 'P'}, {122, 'Z'}}) {
    HeadCell(f.s(), n).caption = std::string(1, letter);
    HandleCombatKey(f.game, code);
    EXPECT_EQ(f.st().currentAction, n) << code;
    HandleCombatKey(f.game, 16);
    EXPECT_EQ(f.st().currentAction, 0);
  }
}

TEST(Keys, LostDuringHitFlashVictoryPauseOpeningAndAfterDefeat) {
  Fight f;
  f.elfFight();
  f.freezeEnemies();
  const int n = AttackAction(1, false);
  for (TimerId busy : {TimerId::Timer12, TimerId::Timer9, TimerId::Timer4}) {
    f.game.timers.start(busy);
    f.key(f.head(n));
    EXPECT_EQ(f.st().currentAction, 0) << Timers::name(busy);
    f.game.timers.stop(busy);
  }
  f.s().Image8[3].show();
  f.key(f.head(n));
  EXPECT_EQ(f.st().currentAction, 0);
  f.s().Image8[3].hide();
  f.key(f.head(n));
  EXPECT_EQ(f.st().currentAction, n);
}

TEST(Keys, ReflexBlockOfALightBlowIsItsHeadAlone) {
  Fight f;
  f.st().abilities[5] = true;
  f.elfFight();
  f.freezeEnemies();
  for (Element& h : f.s().Label20) h.caption.clear();
  f.game.rnd.script({RndFor(2, 26), RndFor(3, 26), RndFor(4, 26), RndFor(5, 26), RndFor(3, 10)});
  ArmEnemyAttack(f.game, 1);
  ASSERT_EQ(f.st().enemyAttackKind[1], 1);
  EXPECT_EQ(f.shownExtras(2), 0);
  f.key(f.head(2));
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_EQ(f.st().enemyBarStep[1], 0);
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer7));
  EXPECT_TRUE(HeadCell(f.s(), 2).sunken);  // a completed block stays typed
}

TEST(Keys, QuickBlowShortestAttackCompletesAtCellOneAsTheWeakest) {
  Fight f;
  f.st().abilities[6] = true;
  f.elfFight();
  f.freezeEnemies();
  // Slot 1's first attack of strength 1: two extra cells.
  f.game.rnd.script({RndFor(1, 4), RndFor(2, 4), RndFor(1, 4), RndFor(2, 4), RndFor(1, 4), RndFor(2, 4)});
  ResetCombinations(f.game);
  const int n = AttackAction(1, false);
  ASSERT_EQ(f.shownExtras(n), 2);
  f.st().enemyHealth[1] = 50;
  f.st().weaponBonus = 0;
  f.key(f.head(n));
  f.key(f.extra(n, 0));
  f.game.rnd.script({0.0, 0.0});  // Int(Rnd*4) = 0, then the punch
  f.key(f.extra(n, 1));
  // Strength 1: 12 / 4 + 2 = 5 against armour 0.
  EXPECT_EQ(f.st().enemyHealth[1], 45);
  EXPECT_EQ(f.st().currentAction, 0);
}

}  // namespace tq
