// The page's C++ side: its pointer lands where the window's does, its paint answers follow the
// damage tracker, and its "unsaved progress" question.
#include "web/page_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/input_door.h"
#include "headless/runner.h"
#include "save/save_game.h"
#include "tests/support/temp_folder.h"

namespace tq {
namespace {

using Json = nlohmann::json;

// A page's game in a fresh temporary folder, with the source tree's data.
struct Page {
  // The folder member is declared before the page, so it exists when the page is handed its path
  // and is removed only after the page is gone.
  explicit Page(uint64_t seed = 5) : page(seed, GameFiles::standard(folder.path), nullptr) {}
  void run(const std::string& line) {
    std::ostringstream out;
    // Each line gets a fresh Runner over the page's game and its silent media; whatever the runner
    // prints is dropped with the stream.
    Runner(page.game(), page.silent(), out).execute(line);
  }
  std::string dump() {
    std::ostringstream out;
    // The state comes back as one string, so two pages can be compared whole.
    return Runner(page.game(), page.silent(), out).dumpState();
  }

  TempFolder folder;
  PageGame page;
};

// The middle of an element, in scene twips.
std::pair<double, double> Centre(const Element& e) {
  // Absolute position plus half the size: an element at left 1000 with width 500 has its centre at
  // x 1250.
  return {e.absLeft() + e.width / 2.0, e.absTop() + e.height / 2.0};
}

TEST(PageGame, FirstPaintIsTheWholeSceneAndAQuietOneIsNothing) {
  Page p;
  // The first paint reports one rectangle over the whole scene; an identical second call finds
  // nothing damaged and sends no items at all.
  const Json first = Json::parse(p.page.paint(false, 0));
  ASSERT_EQ(first["damage"].size(), 1u);
  EXPECT_EQ(first["damage"][0], Json::array({0, 0, 11900, 8650}));
  EXPECT_FALSE(first["items"].empty());
  EXPECT_EQ(first["backdrop"]["p"], "backdrop/title");
  const Json quiet = Json::parse(p.page.paint(false, 0));
  EXPECT_TRUE(quiet["damage"].empty());
  EXPECT_FALSE(quiet.contains("items"));
}

TEST(PageGame, DamageIsWidenedByTheMargin) {
  Page p;
  p.page.paint(false, 0);
  // Waiting lets the scene change, so the next paint has damage to report.
  p.run("wait 1000");
  const Json plain = Json::parse(p.page.paint(true, 0));
  // The margin grows each rectangle by 45 on every side: the full scene's 0, 0, 11900, 8650
  // becomes -45, -45, 11990, 8740, with 11900 plus twice 45 giving 11990.
  const Json wide = Json::parse(p.page.paint(true, 45));
  ASSERT_EQ(wide["damage"].size(), plain["damage"].size());
  EXPECT_EQ(wide["damage"][0], Json::array({-45, -45, 11990, 8740}));
}

TEST(PageGame, PressOnAButtonIsTheDoorsClickOnIt) {
  // Both pages use the default seed 5, so equal input must give equal state.
  Page viaPage, viaDoor;
  viaPage.run("wait 1000");
  viaDoor.run("wait 1000");
  const Element& start = viaPage.page.game().screen.Command1;
  ASSERT_TRUE(start.shown() && start.enabled);
  const auto [x, y] = Centre(start);
  EXPECT_EQ(viaPage.page.press(x, y), InputOutcome::Done);
  EXPECT_EQ(door::Click(viaDoor.page.game(), "Command1"), InputOutcome::Done);
  viaPage.run("wait 600");
  viaDoor.run("wait 600");
  // Equal dumps show that a press at the button's centre and the door's click lead to the same
  // game.
  EXPECT_EQ(viaPage.dump(), viaDoor.dump());
  EXPECT_FALSE(viaPage.page.game().screen.Command1.shown());
}

TEST(PageGame, ThePointerFindsTheUppermostShownElementAndNothingOutsideTheScene) {
  Page p;
  p.run("wait 1000");
  const Element& start = p.page.game().screen.Command1;
  const auto [x, y] = Centre(start);
  EXPECT_EQ(p.page.elementAt(x, y), &start);
  EXPECT_EQ(p.page.elementAt(-100, -100), nullptr);
  // One twip left of the button's edge is already outside it.
  EXPECT_NE(p.page.elementAt(start.absLeft() - 1.0, y), &start);
}

TEST(PageGame, UnsavedProgressOnlyWithAMapThatNoSlotHolds) {
  Page p;
  EXPECT_FALSE(HasUnsavedProgress(p.page.game()));
  // These steps go through hero creation as a player would, ending with a loaded map, which the
  // next line checks.
  for (const char* line : {"wait 1000", "click Command1", "wait 600", "click Command19", "text Text1 Zbyszko",
                           "drag Label3(2) Label4(0)", "drag Label3(1) Label4(1)", "drag Label3(0) Label4(2)",
                           "click Image2(1)", "wait 400", "click Command4", "wait 300"})
    p.run(line);
  ASSERT_TRUE(p.page.game().session.mapLoaded);
  EXPECT_TRUE(HasUnsavedProgress(p.page.game()));
  // Once slot 2 holds this map, nothing is unsaved.
  ASSERT_EQ(SaveSlot(p.page.game(), 2), SaveResult::Saved);
  EXPECT_FALSE(HasUnsavedProgress(p.page.game()));
  // A change made after the save counts as unsaved progress again.
  p.run("set gold 777");
  EXPECT_TRUE(HasUnsavedProgress(p.page.game()));
}

}  // namespace
}  // namespace tq
