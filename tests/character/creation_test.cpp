// Making a hero on the character panel: tokens, portrait, name, and what a new game clears.
#include <gtest/gtest.h>

#include "character/equipment.h"
#include "character/hero_name.h"
#include "tests/character/hero_fixture.h"

namespace tq::test {

TEST(Creation, DraggedTokensAndPortraitMakeTheHero) {
  HeroGame t;
  t.openCreation();
  Screen& s = t.game.screen;
  // A fresh panel puts the cursor in the name box, which already holds the default name used when
  // nothing else is typed.
  EXPECT_EQ(s.focus, &s.Text1);
  EXPECT_EQ(s.Text1.text, "Bohaterus");
  t.game.screen.Text1.text = "Zbyszko";
  // +3 on strength, +1 on endurance, +2 on intelligence, dropped on captions and values alike.
  t.drag("Label3(2)", "Label2(3)");
  t.drag("Label3(0)", "Label4(1)");
  t.drag("Label3(1)", "Label2(5)");
  // Portraits behave as one group: the clicked one is drawn sunken and the others, such as 0, stay
  // raised.
  t.click("Image2(2)");
  EXPECT_TRUE(s.Image2[2].sunken);
  EXPECT_FALSE(s.Image2[0].sunken);
  // Surface music starts once, with "Gotowe", and not when the panel opens.
  EXPECT_EQ(t.surfaceMusic(), 0);
  t.click("Command4");
  EXPECT_EQ(t.surfaceMusic(), 1);

  const GameState& st = t.game.state;
  // Each attribute starts at 5 and adds the token dropped on it: 5 + 3, 5 + 1, 5 + 2.
  EXPECT_EQ(st.strength, 8);
  EXPECT_EQ(st.endurance, 6);
  EXPECT_EQ(st.intelligence, 7);
  // Life is three times endurance (3 × 6 = 18) and mana equals intelligence (7); the next test's
  // endurance of 5 gives 15 the same way.
  EXPECT_EQ(st.maxLife, 18);
  EXPECT_EQ(st.maxMana, 7);
  EXPECT_EQ(st.level, 1);
  EXPECT_EQ(st.experience, 0);
  EXPECT_EQ(st.nextLevelExperience, 100);
  EXPECT_EQ(st.chapter, 1);
  EXPECT_EQ(st.playerCell, 34);
  EXPECT_EQ(st.heroName, "Zbyszko");
  EXPECT_FLOAT_EQ(st.portraitIndex, 2.0f);
  EXPECT_TRUE(t.game.session.mapLoaded);

  // The panel now serves level-ups.
  EXPECT_FALSE(s.Frame3.visible);
  EXPECT_FALSE(s.Frame14.visible);
  // Straight after creation the panel is captioned for the next level-up, ready before Frame3
  // shows again.
  EXPECT_EQ(s.Label2[0].caption, "Zdobyłeś poziom!");
  EXPECT_EQ(s.Label2[0].fore, (Rgb{255, 128, 0}));
  EXPECT_EQ(s.Label2[1].caption, "Twoja postać:");
  EXPECT_EQ(s.Label2[1].top, 600);
  EXPECT_TRUE(s.Label36.visible);
  EXPECT_EQ(s.Label36.caption, "Zbyszko");
  EXPECT_FALSE(s.Text1.visible);
  EXPECT_FALSE(s.Command4.visible);
  EXPECT_TRUE(s.Command5.visible);
  EXPECT_EQ(s.Image7.picture, "portrait/2");
  // Only the chosen portrait stays visible, moved to a fixed place; the other three are hidden.
  EXPECT_EQ(s.Image2[2].left, 1200);
  EXPECT_EQ(s.Image2[2].top, 1440);
  for (int i : {0, 1, 3}) EXPECT_FALSE(s.Image2[i].visible) << i;

  // The status sheet shows the new hero.
  EXPECT_EQ(s.Label6[0].caption, "8");
  EXPECT_EQ(s.Label6[1].caption, "6");
  EXPECT_EQ(s.Label6[2].caption, "7");
  EXPECT_EQ(s.Label6[6].caption, "18");
  EXPECT_EQ(s.Label6[7].caption, "7");
  EXPECT_EQ(s.Label6[8].caption, "1");
  EXPECT_EQ(s.Label6[9].caption, "0");
  EXPECT_EQ(s.Label6[10].caption, "100");
  EXPECT_EQ(s.Label9.caption, "0");
}

TEST(Creation, GotoweAtOnceGivesPortraitZeroAndFiveEverywhere) {
  HeroGame t;
  t.openCreation();
  // The last portrait click wins, and an untouched name box yields the default name.
  t.click("Image2(3)");
  t.click("Image2(0)");  // changing one's mind is allowed
  t.click("Command4");
  const GameState& st = t.game.state;
  // With no token dragged, every attribute keeps its base of 5.
  EXPECT_EQ(st.strength, 5);
  EXPECT_EQ(st.endurance, 5);
  EXPECT_EQ(st.intelligence, 5);
  EXPECT_EQ(st.maxLife, 15);
  EXPECT_EQ(st.heroName, "Bohaterus");
  EXPECT_EQ(t.game.screen.Image7.picture, "portrait/0");
}

TEST(Creation, PortraitClicksCountOnlyWhileCreating) {
  HeroGame t;
  // createHero clicks no portrait, so the index stays 0 and portrait 3 is already hidden; a later
  // click must neither pick it nor show it again.
  t.createHero();
  t.click("Image2(3)");
  EXPECT_FLOAT_EQ(t.game.state.portraitIndex, 0.0f);
  EXPECT_FALSE(t.game.screen.Image2[3].visible);
}

TEST(Creation, UnreadableFirstMapChangesNothing) {
  HeroGame t;
  std::filesystem::remove(t.dir / "rozdzial1.rpg");
  WriteFile(t.dir / "rozdzial1.rpg", "11,11,99\n");
  // Gold set before the panel opens shows whether the new-game reset ran; it is still 40 below, so
  // a failed map load clears nothing.
  t.game.state.gold = 40;
  t.openCreation();
  t.drag("Label3(2)", "Label4(0)");
  t.click("Command4");
  const GameState& st = t.game.state;
  const Screen& s = t.game.screen;
  EXPECT_EQ(st.chapter, 0);
  EXPECT_EQ(st.strength, 0);
  EXPECT_EQ(st.level, 0);
  EXPECT_EQ(st.gold, 40);
  EXPECT_TRUE(st.heroName.empty());
  EXPECT_FALSE(t.game.session.mapLoaded);
  // The panel stays in creation mode, and the notice names the file that failed.
  EXPECT_TRUE(s.Frame3.visible);
  EXPECT_TRUE(s.Command4.visible);
  EXPECT_TRUE(s.Text1.visible);
  EXPECT_EQ(s.Label4[0].caption, "5");
  EXPECT_EQ(s.Label2[0].caption, "Podaj imię swojego herosa:");
  EXPECT_NE(t.game.session.notice.find("rozdzial1.rpg"), std::string::npos);
}

TEST(HeroName, BlanksBreaksQuotesAndBadBytes) {
  // Outer blanks are trimmed and inner spaces kept.
  EXPECT_EQ(HeroNameFromEntry("  Zawisza Czarny  "), "Zawisza Czarny");
  EXPECT_EQ(HeroNameFromEntry(""), "Bohaterus");
  EXPECT_EQ(HeroNameFromEntry("   "), "Bohaterus");
  // Quotes and line breaks are removed before the empty check, so an entry made only of them falls
  // back to the default.
  EXPECT_EQ(HeroNameFromEntry("\"\"\n"), "Bohaterus");
  // Removed characters join their neighbours rather than leaving a gap.
  EXPECT_EQ(HeroNameFromEntry("Ja\"n\r\nek"), "Janek");
  EXPECT_EQ(HeroNameFromEntry("Łucja Źdźbło-Gęś"), "Łucja Źdźbło-Gęś");
  EXPECT_EQ(HeroNameFromEntry("\xC2\xA0Ola\xC2\xA0"), "Ola");
  EXPECT_EQ(HeroNameFromEntry("Ewa\xE2\x80\xA8Nowak"), "EwaNowak");  // line separator
  // Invalid bytes are dropped and the letters on either side join up.
  EXPECT_EQ(HeroNameFromEntry("Ad\xFF"
                              "am\xC3"),
            "Adam");  // not UTF-8
  EXPECT_EQ(HeroNameFromEntry("\xC0\xAF"
                              "X"),
            "X");  // overlong slash
  // A comma is kept.
  EXPECT_EQ(HeroNameFromEntry("Jan, syn Jana"), "Jan, syn Jana");
}

TEST(HeroName, EntryDropsForbiddenCharactersAsTypedAndTrimsAtCreation) {
  HeroGame t;
  t.openCreation();
  Screen& s = t.game.screen;
  s.Text1.text = " Bo\"le\nsław ";
  // The change event filters as the player types: the quote and line break go, but the outer
  // spaces stay until "Gotowe" trims them.
  t.game.events.change(t.game, "Text1");
  EXPECT_EQ(s.Text1.text, " Bolesław ");
  t.click("Command4");
  EXPECT_EQ(t.game.state.heroName, "Bolesław");
  EXPECT_EQ(s.Label36.caption, "Bolesław");
}

TEST(Creation, NewGameAfterAnotherStartsFresh) {
  HeroGame t;
  t.createHero("Pierwszy");
  GameState& st = t.game.state;
  // Everything a played or loaded game may have gathered.
  st.gold = 900;
  st.lifePotions = 4;
  st.manaPotions = 2;
  // Kind 1 fills the weapon slot and kind 7 the vitality slot, as the checks after "Gotowe" show.
  EquipItem(t.game, 1, 12);
  EquipItem(t.game, 7, 9);
  st.abilities[1] = st.abilities[7] = true;
  st.spellUsable[0] = true;
  t.game.screen.List4.items = {"Magiczny pocisk", "Nauka"};
  st.storyFlags[0] = st.storyFlags[55] = true;
  st.portraitIndex = 3;

  // Reopening the panel restores creation mode: name box, "Gotowe", all four portraits, and the
  // tokens back on their row at top 2520.
  t.openCreation();
  const Screen& s = t.game.screen;
  EXPECT_FALSE(t.game.session.mapLoaded);
  EXPECT_TRUE(s.Command4.visible);
  EXPECT_FALSE(s.Command5.visible);
  EXPECT_TRUE(s.Text1.visible);
  EXPECT_EQ(s.Label2[0].caption, "Podaj imię swojego herosa:");
  for (const Element& p : s.Image2) EXPECT_TRUE(p.visible);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(s.Label3[j].top, 2520);

  // "Gotowe" with a loaded map resets the game: everything gathered above returns to zero or
  // false, and the name and portrait return to their defaults.
  t.click("Command4");
  EXPECT_EQ(st.gold, 0);
  EXPECT_EQ(st.lifePotions, 0);
  EXPECT_EQ(st.manaPotions, 0);
  EXPECT_EQ(st.weaponBonus, 0);
  EXPECT_EQ(st.weaponKind, 0);
  EXPECT_EQ(st.vitalityItemBonus, 0);
  EXPECT_EQ(st.vitalityItemKind, 0);
  for (bool a : st.abilities) EXPECT_FALSE(a);
  for (bool u : st.spellUsable) EXPECT_FALSE(u);
  for (bool f : st.storyFlags) EXPECT_FALSE(f);
  EXPECT_TRUE(s.List4.items.empty());
  // Each emptied slot shows its own placeholder picture and has no tooltip.
  EXPECT_EQ(s.Image4[0].picture, "item/empty0");
  EXPECT_EQ(s.Image4[2].picture, "item/empty2");
  EXPECT_TRUE(s.Image4[0].toolTip.empty());
  EXPECT_EQ(s.Label21[0].caption, "0");
  EXPECT_EQ(s.Label9.caption, "0");
  EXPECT_EQ(s.Image7.picture, "portrait/0");
  EXPECT_EQ(st.heroName, "Bohaterus");
}

}  // namespace tq::test
