// Loading a chapter map: where the hero starts, what the fog leaves open, and refused files.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_game.h"
#include "tests/world/map_fixture.h"
#include "world/map_file.h"
#include "world/movement.h"

namespace tq {
namespace {

using test::Codes;

struct ChapterLoad : ::testing::Test {
  TestGame t;
  Game& g = t.game;
  // The map goes into the game's fresh working directory under the chapter's file name.
  void putMap(int chapter, const Codes& c) {
    test::WriteFile(t.dir / ("rozdzial" + std::to_string(chapter) + ".rpg"), test::MapText(c, kMapColumns));
  }
  // The eight neighbours of a cell (inside the border, so no edge cases).
  static std::set<int> Ring(int p) { return {p - 1, p + 1, p - 33, p - 32, p - 34, p + 33, p + 32, p + 34}; }
};

TEST_F(ChapterLoad, Chapter1LeavesOnlyTheStartAndItsNeighboursUncovered) {
  Codes c = test::RandomCodes(21);
  putMap(1, c);
  // Covering the start cell beforehand shows that loading uncovers it again.
  g.state.map.fog[34] = true;  // left over from an earlier game's full cover
  g.screen.Image3.picture = "hero/dirt";
  g.screen.Command4.show();
  g.screen.Command5.hide();

  ASSERT_TRUE(LoadChapter1(g));
  EXPECT_EQ(g.state.map.code, c);
  EXPECT_EQ(g.state.map.picture, c);
  const auto open = Ring(34);
  // Only the start and its eight neighbours end up uncovered.
  for (int i = 0; i < kMapCells; ++i) EXPECT_EQ(g.state.map.fog[i], i != 34 && !open.count(i)) << "cell " << i;
  EXPECT_EQ(g.state.playerCell, 34);
  // The sprite sits at column times 360 and row times 360: cell 34 is row 1, column 1, so it lands
  // at 360, 360.
  EXPECT_EQ(g.screen.Image3.left, 360);
  EXPECT_EQ(g.screen.Image3.top, 360);
  EXPECT_TRUE(g.screen.Image3.visible);
  EXPECT_EQ(g.screen.Image3.picture, "hero/dirt");  // chapter 1 never changes the sprite's picture
  EXPECT_FALSE(g.screen.Command4.visible);
  EXPECT_TRUE(g.screen.Command5.visible);
  EXPECT_TRUE(g.session.mapLoaded);
}

TEST_F(ChapterLoad, LaterChaptersStartWhereTheirTableSaysWithTheStartCellStillCovered) {
  struct Row {
    int chapter, cell, left, top;
    const char* sprite;
  };
  // Cell 595 is row 18, column 1, giving 360 and 6480; cell 102 is row 3, column 3, giving 1080
  // and 1080.
  for (Row row : {Row{2, 34, 360, 360, "hero/dirt"}, Row{3, 595, 360, 6480, "hero/grass"},
                  Row{4, 102, 1080, 1080, "hero/dirt"}}) {
    SCOPED_TRACE(row.chapter);
    Codes c = test::FencedMeadow();
    // Open ground to the right lets the later one-cell step go through.
    c[row.cell + 1] = 0;  // ground to step on
    putMap(row.chapter, c);
    g.state.map.fog.fill(true);  // as the chapter change leaves it
    // Starting from the other picture proves that the load itself sets the sprite.
    g.screen.Image3.picture = row.sprite == std::string("hero/dirt") ? "hero/grass" : "hero/dirt";
    // Moving the sprite off the scene makes the load place it.
    g.screen.Image3.move(-1000, 360);

    ASSERT_TRUE(LoadChapter(g, row.chapter));
    EXPECT_EQ(g.state.chapter, row.chapter);
    EXPECT_EQ(g.state.playerCell, row.cell);
    EXPECT_EQ(g.screen.Image3.left, row.left);
    EXPECT_EQ(g.screen.Image3.top, row.top);
    EXPECT_EQ(g.screen.Image3.picture, row.sprite);
    EXPECT_TRUE(g.screen.Image3.visible);
    const auto open = Ring(row.cell);
    // Unlike chapter 1, the start cell itself stays covered.
    for (int i = 0; i < kMapCells; ++i) ASSERT_EQ(g.state.map.fog[i], !open.count(i)) << "cell " << i;

    // One step right makes the start cell a neighbour, which uncovers it.
    Move(g, 1);
    EXPECT_FALSE(g.state.map.fog[row.cell]) << "the old start cell is a neighbour after the first step";
  }
}

TEST_F(ChapterLoad, AMapInTheWorkingDirectoryComesBeforeTheShippedOne) {
  Codes c = test::FencedMeadow();
  // Code 16 on cell 200 tells the written map apart from the shipped one.
  c[200] = 16;
  putMap(2, c);
  ASSERT_TRUE(LoadChapter(g, 2));
  EXPECT_EQ(g.state.map.code[200], 16);
}

TEST_F(ChapterLoad, ARefusedMapChangesNothingAndOffersTheStartScreen) {
  // A chapter 1 game in progress, then a damaged chapter 2 file.
  Codes c1 = test::RandomCodes(4);
  putMap(1, c1);
  ASSERT_TRUE(LoadChapter1(g));
  g.state.chapter = 1;
  for (int i : {100, 101, 102}) g.state.map.fog[i] = false;
  // The copy taken here is what every refused load must leave untouched.
  const MapGrid before = g.state.map;
  g.screen.Frame14.hide();
  g.screen.Frame2.hide();

  std::string good = test::MapText(test::FencedMeadow(), 33);
  const std::vector<std::string> damaged = {
      "",                                         // empty
      good.substr(0, good.size() / 2),            // cut short
      std::string(good).replace(0, 2, "23"),      // a code outside 0..22
      std::string(good).replace(0, 2, "kamien"),  // not a number
  };
  // The loop runs one past the list; in that last round no file exists anywhere.
  for (size_t k = 0; k <= damaged.size(); ++k) {
    SCOPED_TRACE(k);
    std::filesystem::remove(t.dir / "rozdzial2.rpg");
    if (k < damaged.size())
      test::WriteFile(t.dir / "rozdzial2.rpg", damaged[k]);
    else
      g.files.dataDirs.clear();  // and no shipped map to fall back on: the file is missing
    // The notice is cleared so that each round must write its own.
    g.session.notice.clear();

    EXPECT_FALSE(LoadChapter(g, 2));
    EXPECT_EQ(g.state.map.code, before.code);
    EXPECT_EQ(g.state.map.picture, before.picture);
    EXPECT_EQ(g.state.map.fog, before.fog);
    EXPECT_EQ(g.state.chapter, 1);
    // The hero's cell and sprite stay where the chapter 1 load put them.
    EXPECT_EQ(g.state.playerCell, 34);
    EXPECT_EQ(g.screen.Image3.left, 360);
    EXPECT_NE(g.session.notice.find("rozdzial2.rpg"), std::string::npos) << g.session.notice;
    EXPECT_TRUE(g.screen.find("Notice")->visible);
    EXPECT_TRUE(g.screen.Frame14.visible);
    EXPECT_TRUE(g.screen.Frame2.visible);
    EXPECT_FALSE(g.session.mapLoaded) << "the old, half-left map takes no more steps";
  }
}

TEST_F(ChapterLoad, ARefusedFirstChapterKeepsTheCreationPanelAsItWas) {
  // Three codes are far fewer than a full grid.
  test::WriteFile(t.dir / "rozdzial1.rpg", "11,11,11\n");
  g.screen.Command4.show();
  g.screen.Command5.hide();
  g.screen.Image3.hide();
  const int16_t cell = g.state.playerCell;
  EXPECT_FALSE(LoadChapter1(g));
  EXPECT_TRUE(g.screen.Command4.visible);
  EXPECT_FALSE(g.screen.Command5.visible);
  EXPECT_FALSE(g.screen.Image3.visible);
  EXPECT_EQ(g.state.playerCell, cell);
  EXPECT_NE(g.session.notice.find("rozdzial1.rpg"), std::string::npos);
  // The fog stays as the started game left it, uncovered everywhere.
  for (bool f : g.state.map.fog) ASSERT_FALSE(f);
}

// Chapter 1 has its own loader, so asking for it by number is refused, as is any chapter past 4.
TEST_F(ChapterLoad, OnlyChaptersTwoToFourLoadByNumber) {
  putMap(1, test::FencedMeadow());
  putMap(5, test::FencedMeadow());
  EXPECT_FALSE(LoadChapter(g, 1));
  EXPECT_FALSE(LoadChapter(g, 5));
  EXPECT_FALSE(g.session.mapLoaded);
}

}  // namespace
}  // namespace tq
