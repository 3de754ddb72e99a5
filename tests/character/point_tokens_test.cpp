// The three point tokens and the attribute rows they are dragged onto.
#include "character/point_tokens.h"

#include <gtest/gtest.h>

#include "tests/character/hero_fixture.h"

namespace tq::test {

TEST(PointTokens, OneTokenPerRowAndTheRefusedOneStaysHome) {
  HeroGame t;
  t.openCreation();
  Screen& s = t.game.screen;
  t.drag("Label3(2)", "Label4(0)");  // +3 on strength
  t.drag("Label3(0)", "Label2(3)");  // +1 on strength again: refused
  EXPECT_EQ(TokenRow(t.game, 2), 0);
  EXPECT_EQ(TokenRow(t.game, 0), -1);
  EXPECT_EQ(s.Label3[0].left, 840);
  EXPECT_EQ(s.Label3[0].top, 2520);
  EXPECT_EQ(s.Label3[2].left, 1320 + 360);
  EXPECT_EQ(s.Label3[2].top, 3120);
  AddTokens(t.game);
  EXPECT_EQ(t.game.state.strength, 8);
  EXPECT_EQ(t.game.state.endurance, 5);
  EXPECT_EQ(t.game.state.intelligence, 5);
}

TEST(PointTokens, DropsOffTheRowsLeaveTheTokenWhereItWas) {
  HeroGame t;
  t.openCreation();
  Screen& s = t.game.screen;
  t.drag("Label3(1)", "Label2(0)");  // the title
  t.drag("Label3(1)", "Label2(2)");  // the token heading
  t.drag("Label3(1)", "Label3(0)");  // another token
  t.drag("Label3(1)", "Image2(1)");  // a portrait
  EXPECT_EQ(s.Label3[1].left, 1400);
  EXPECT_EQ(s.Label3[1].top, 2520);
  // Only tokens move: a caption dragged onto a row stays put.
  t.drag("Label2(1)", "Label4(2)");
  EXPECT_EQ(s.Label2[1].top, 1080);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(TokenRow(t.game, j), -1);
}

TEST(PointTokens, ATokenMovesToAnotherFreeRowButNeverBack) {
  HeroGame t;
  t.openCreation();
  t.drag("Label3(1)", "Label4(0)");
  t.drag("Label3(1)", "Label4(2)");
  EXPECT_EQ(TokenRow(t.game, 1), 2);
  t.drag("Label3(0)", "Label4(0)");  // the row it left is free again
  EXPECT_EQ(TokenRow(t.game, 0), 0);
  t.drag("Label3(0)", "Label4(2)");  // taken
  EXPECT_EQ(TokenRow(t.game, 0), 0);
  AddTokens(t.game);
  EXPECT_EQ(t.game.state.strength, 6);
  EXPECT_EQ(t.game.state.endurance, 5);  // "+3" never placed: lost
  EXPECT_EQ(t.game.state.intelligence, 7);
}

TEST(PointTokens, AddedToTheValuesShown) {
  HeroGame t;
  t.openCreation();
  Screen& s = t.game.screen;
  s.Label4[0].caption = "17";
  s.Label4[1].caption = "9";
  s.Label4[2].caption = "30";
  t.drag("Label3(0)", "Label4(2)");
  t.drag("Label3(2)", "Label4(1)");
  AddTokens(t.game);
  EXPECT_EQ(s.Label4[0].caption, "17");
  EXPECT_EQ(s.Label4[1].caption, "12");
  EXPECT_EQ(s.Label4[2].caption, "31");
  EXPECT_EQ(t.game.state.strength, 17);
  EXPECT_EQ(t.game.state.endurance, 12);
  EXPECT_EQ(t.game.state.intelligence, 31);
}

TEST(PointTokens, NoDropsWhileThePanelIsClosed) {
  HeroGame t;
  t.drag("Label3(0)", "Label4(0)");
  EXPECT_EQ(TokenRow(t.game, 0), -1);
}

}  // namespace tq::test
