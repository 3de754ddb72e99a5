// The special-ability choice, its refusals and effects, and the owned list's keyboard habits.
#include "character/abilities.h"

#include <gtest/gtest.h>

#include "character/character_sheet.h"
#include "tests/character/hero_fixture.h"

namespace tq::test {

namespace {

// The refusal shown when the chosen row is already owned.
constexpr const char* kOwned = "Już posiadasz tę umiejętność!";
// The refusal shown when the hero's level is too low for the chosen row.
constexpr const char* kRequirements = "Nie spełniasz wymagań, niezbędnych do zdobycia tej umiejętności.";

/// A hero who has just reached `level` (a multiple of 3): level-up and ability panels open.
struct AbilityChoice : HeroGame {
  // Sets the level one below and the experience to the threshold, so that the refresh levels the
  // hero up and opens the level-up and ability panels.
  explicit AbilityChoice(int16_t level) {
    createHero();
    game.state.level = static_cast<int16_t>(level - 1);
    game.state.experience = game.state.nextLevelExperience;
    RefreshCharacterSheet(game);
  }
  // Setting the selection alone is not enough; clicking the list runs its handler, which shows the
  // description in Label51.
  void pick(int row) {
    game.screen.List3.selected = row;
    click("List3");
  }
};

}  // namespace

TEST(Abilities, AtLevelThreeReflexIsRefusedAndLearningTaken) {
  AbilityChoice t(3);
  Screen& s = t.game.screen;
  GameState& st = t.game.state;
  ASSERT_TRUE(s.Frame19.shown());
  ASSERT_EQ(s.List3.items.size(), 11u);
  EXPECT_EQ(s.List3.items[5], "Świetny refleks");

  // Row 5 needs level 10, which its description states.
  t.pick(5);
  EXPECT_EQ(s.Label51.caption,
            "Szybciej blokujesz ciosy. Każdy blok wymaga naciśnięcia jednego znaku mniej. (wymagania: poziom 10)");
  EXPECT_FALSE(s.Image12.visible);
  t.click("Command17");
  EXPECT_EQ(s.Label51.caption, kRequirements);
  EXPECT_TRUE(s.Frame19.visible);
  // While the panel is open after a refusal, the level-up cannot be accepted.
  EXPECT_FALSE(s.Command5.enabled);
  EXPECT_FALSE(st.abilities[5]);

  // Row 7 is learning, which has no level requirement: taking it closes the panel and adds it to
  // the owned list.
  t.pick(7);
  t.click("Command17");
  EXPECT_FALSE(s.Frame19.visible);
  EXPECT_TRUE(s.Command5.enabled);
  EXPECT_TRUE(s.Image12.visible);
  EXPECT_TRUE(st.abilities[7]);
  EXPECT_EQ(s.List4.items, std::vector<std::string>{"Nauka"});
  for (bool u : st.spellUsable) EXPECT_FALSE(u);
  EXPECT_TRUE(s.Frame3.visible);  // the level-up itself is still to be accepted
}

TEST(Abilities, EveryLevelTenAbilityIsRefusedBelowTenAndNoneOther) {
  for (int row = 0; row < 11; ++row) {
    AbilityChoice t(9);
    t.pick(row);
    t.click("Command17");
    // Rows 5, 6, 8, 9 and 10 require level 10; at level 9 every other row is taken.
    const bool needsTen = row == 5 || row == 6 || row == 8 || row == 9 || row == 10;
    EXPECT_EQ(t.game.state.abilities[row], !needsTen) << row;
    EXPECT_EQ(t.game.screen.Frame19.visible, needsTen) << row;
  }
}

TEST(Abilities, NothingSelectedDoesNothingAndOwnedRowsAreRefused) {
  AbilityChoice t(3);
  Screen& s = t.game.screen;
  // With nothing selected the button shows no message and leaves the panel open.
  t.click("Command17");
  EXPECT_TRUE(s.Frame19.visible);
  EXPECT_TRUE(s.Label51.caption.empty());
  t.pick(1);
  t.click("Command17");
  t.click("Command5");
  // Level 6: the selection still rests on the row taken at level 3.
  t.game.state.level = 5;
  t.game.state.experience = t.game.state.nextLevelExperience;
  RefreshCharacterSheet(t.game);
  ASSERT_TRUE(s.Frame19.visible);
  // The marker shows that the row still selected is owned.
  EXPECT_TRUE(s.Image12.visible);
  t.click("Command17");
  EXPECT_EQ(s.Label51.caption, kOwned);
  EXPECT_TRUE(s.Frame19.visible);
  EXPECT_EQ(s.List4.items.size(), 1u);
}

TEST(Abilities, SpellsBecomeCastableOneEach) {
  for (int row = 1; row <= 4; ++row) {
    AbilityChoice t(3);
    const GameState before = t.game.state;
    t.pick(row);
    t.click("Command17");
    // Rows 1 to 4 make spell row − 1 castable, and only that spell; strength and maximum mana stay
    // unchanged.
    for (int spell = 0; spell < 4; ++spell) EXPECT_EQ(t.game.state.spellUsable[spell], spell == row - 1) << row;
    EXPECT_EQ(t.game.state.strength, before.strength);
    EXPECT_EQ(t.game.state.maxMana, before.maxMana);
  }
}

TEST(Abilities, GreatStrengthAtTwelveShowsAtOnceAndTokensAddOnTop) {
  AbilityChoice t(12);  // hero of 6 / 7 / 8
  Screen& s = t.game.screen;
  GameState& st = t.game.state;
  t.pick(8);
  t.click("Command17");
  // Great strength adds 10 at once: the starting 6 becomes 16, shown on both labels before the
  // level-up is accepted.
  EXPECT_EQ(st.strength, 16);
  EXPECT_EQ(s.Label6[0].caption, "16");
  EXPECT_EQ(s.Label4[0].caption, "16");
  EXPECT_TRUE(s.Frame3.visible);
  t.drag("Label3(2)", "Label4(0)");
  t.click("Command5");
  // The dragged token adds 3 on top when accepted: 16 → 19.
  EXPECT_EQ(st.strength, 19);
  EXPECT_EQ(s.Label6[0].caption, "19");
}

TEST(Abilities, GolemEnduranceAndGeniusRaiseTheMaxima) {
  {
    AbilityChoice t(12);
    t.game.state.endurance = 12;
    t.game.screen.Label4[1].caption = "12";
    t.pick(9);
    t.click("Command17");
    // Golem endurance adds 10, so 12 → 22, and maximum life is 66, three times 22 in this case.
    EXPECT_EQ(t.game.state.endurance, 22);
    EXPECT_EQ(t.game.state.maxLife, 66);
    EXPECT_EQ(t.game.screen.Label4[1].caption, "22");
    EXPECT_EQ(t.game.screen.Label6[6].caption, "66");
    t.click("Command5");
    // Accepting the level-up afterwards does not raise maximum life a second time.
    EXPECT_EQ(t.game.state.maxLife, 66);
  }
  {
    AbilityChoice t(15);
    t.pick(10);
    t.click("Command17");
    // Genius adds 10 to intelligence, 8 → 18, and maximum mana follows to 18.
    EXPECT_EQ(t.game.state.intelligence, 18);
    EXPECT_EQ(t.game.state.maxMana, 18);
    EXPECT_EQ(t.game.screen.Label4[2].caption, "18");
    EXPECT_EQ(t.game.screen.Label6[7].caption, "18");
  }
}

TEST(Abilities, GeniusDescriptionIsAJokeThenTheBonus) {
  HeroGame t;
  const std::string text = AbilityDescription(t.game, 10);
  const std::string bonus = " Jednorazowy bonus do inteligencji +10. (wymagania: poziom 10)";
  ASSERT_GT(text.size(), bonus.size() + 40);
  // The text ends with the fixed bonus sentence, and the rest before it is the joke.
  EXPECT_EQ(text.substr(text.size() - bonus.size()), bonus);
  const std::string joke = text.substr(0, text.size() - bonus.size());
  EXPECT_NE(joke.find("król"), std::string::npos);
  EXPECT_EQ(joke.back(), '.');
  // Every other row has some description.
  for (int row = 0; row < 10; ++row) EXPECT_FALSE(AbilityDescription(t.game, row).empty()) << row;
}

TEST(Abilities, MarkerOnOpeningFollowsTheSelectedRow) {
  AbilityChoice t(3);
  Screen& s = t.game.screen;
  t.pick(0);
  t.click("Command17");
  t.click("Command5");
  // A game loaded now owns other abilities: the old selection must not pass for owned.
  t.game.state.abilities.fill(false);
  // The loaded state no longer owns row 0, so the selection left on row 0 must not count as owned.
  t.game.state.abilities[4] = true;
  t.game.state.level = 5;
  t.game.state.experience = t.game.state.nextLevelExperience;
  RefreshCharacterSheet(t.game);
  EXPECT_FALSE(s.Image12.visible);
  t.click("Command17");
  // Row 0 is taken without the "owned" refusal.
  EXPECT_TRUE(t.game.state.abilities[0]);
  EXPECT_FALSE(s.Frame19.visible);
}

TEST(Abilities, OwnedListTakesTheKeyboardOnlyUnderThePointer) {
  HeroGame t;
  Element& list = t.game.screen.List4;
  EXPECT_FALSE(list.enabled);
  auto move = [&](const char* name) { t.game.events.mouseMove(t.game, name); };
  move("Frame13");
  EXPECT_TRUE(list.enabled);
  move("Form1");
  EXPECT_FALSE(list.enabled);
  // Over a disabled list the frame beneath sees the pointer.
  move("List4");
  EXPECT_TRUE(list.enabled);
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer15));
  move("List4");
  // Once the list is enabled, a move over it starts Timer15.
  EXPECT_TRUE(t.game.timers.enabled(TimerId::Timer15));
  t.game.advanceBy(900);
  move("List4");  // each movement starts the second again
  t.game.advanceBy(900);
  EXPECT_TRUE(list.enabled);
  // 1000 ms after the last move the timer disables the list and switches itself off; the move at
  // 900 ms had restarted that count.
  t.game.advanceBy(100);
  EXPECT_FALSE(list.enabled);
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer15));
}

}  // namespace tq::test
