// The Statystyki screen: opened from the start menu and the corner menu, never over a fight or
// another panel; a key or "Zamknij" closes it; it shows what the coach's model holds.
#include "presentation/stats_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "coach/coach.h"
#include "tests/presentation/script_run.h"

namespace tq {

namespace {

FightRecord fightWithSlips() {
  FightKeys k;
  k.record(0, 'E', true, 0);
  for (int i = 0; i < 4; ++i) k.record('R', 'T', false, 100 + 200 * i);
  k.record('R', 'R', true, 1000);
  FightRecord f = MakeFightRecord(k);
  f.wpm = 40;
  f.accuracy = 60;
  return f;
}

}  // namespace

TEST(StatsScreen, OpensFromTheStartMenuAndGivesItBack) {
  ScriptRun r;
  CoachOf(r.game).model.add(fightWithSlips());
  r.run("wait 1000\nclick StartStats\n");
  EXPECT_TRUE(r.element("StatsScreen")["visible"]);
  EXPECT_FALSE(r.element("Frame2")["visible"]);
  EXPECT_EQ(r.element("StatsSlips")["caption"], "Najczęstsze pomyłki:\n1. T zamiast R – 4×");
  EXPECT_NE(r.element("StatsTotals")["caption"].get<std::string>().find("Walki: 1\n"), std::string::npos);
  // R slipped four times in five: red; E never slipped: green; V never pressed: grey.
  EXPECT_EQ(r.element("StatsKey(17)")["back"], nlohmann::json::array({214, 64, 48}));
  EXPECT_EQ(r.element("StatsKey(4)")["back"], nlohmann::json::array({92, 178, 76}));
  EXPECT_EQ(r.element("StatsKey(21)")["back"], nlohmann::json::array({200, 196, 186}));
  // Keys are placed as on the keyboard: Q left of W on the top row, A under it.
  EXPECT_LT(r.element("StatsKey(16)")["left"], r.element("StatsKey(22)")["left"]);
  EXPECT_GT(r.element("StatsKey(0)")["top"], r.element("StatsKey(16)")["top"]);
  // A key closes it, and does nothing else: the start menu is back.
  r.run("key Enter\n");
  EXPECT_FALSE(r.element("StatsScreen")["visible"]);
  EXPECT_TRUE(r.element("Frame2")["visible"]);
  r.run("click StartStats\nclick StatsClose\n");
  EXPECT_FALSE(r.element("StatsScreen")["visible"]);
  EXPECT_TRUE(r.element("Frame2")["visible"]);
}

TEST(StatsScreen, NeverOverAFightOrAnotherPanel) {
  ScriptRun r;
  r.run("wait 1000\nclick Command1\nclick Command19\nclick Command4\nwait 300\n");
  // From the corner menu on the map; walking keys do not walk while it is open.
  r.run("move Label37\nclick StatsEntry\n");
  ASSERT_TRUE(r.element("StatsScreen")["visible"]);
  const int cell = r.state()["playerCell"];
  r.run("key Right\n");
  EXPECT_FALSE(r.element("StatsScreen")["visible"]);
  EXPECT_EQ(r.state()["playerCell"], cell);
  // Nor does the corner menu open over it.
  r.run("move Label37\nclick StatsEntry\nmove Label37\n");
  EXPECT_FALSE(r.element("Label46")["visible"]);
  r.run("key Escape\n");

  // Over the difficulty panel: no.
  r.run("move Label37\nclick Label46\nmove Label37\nclick StatsEntry\n");
  EXPECT_FALSE(r.element("StatsScreen")["visible"]);
  r.run("click Command15\n");
  // In a fight the corner menu is closed, and the screen refuses to open even when asked.
  r.run("cell 35 16\nkey Space\nwait 1300\n");
  ASSERT_TRUE(r.element("Frame7")["visible"]);
  r.run("move Label37\n");
  EXPECT_FALSE(r.element("StatsEntry")["visible"]);
  EXPECT_FALSE(OpenStatsScreen(r.game));
  EXPECT_FALSE(r.element("StatsScreen")["visible"]);
}

TEST(StatsScreen, ColoursFollowSlipsAndTimes) {
  LetterTally unused, clean{10, 0, 1500, 10}, half{10, 1, 0, 0}, bad{10, 5, 7000, 10};
  EXPECT_EQ(SlipColour(unused), (Rgb{200, 196, 186}));
  EXPECT_EQ(SlipColour(clean), (Rgb{92, 178, 76}));
  EXPECT_EQ(SlipColour(half), (Rgb{236, 204, 60}));  // 10%: yellow
  EXPECT_EQ(SlipColour(bad), (Rgb{214, 64, 48}));    // 50%: as red as 20%
  EXPECT_EQ(TimeColour(half), (Rgb{200, 196, 186}));
  EXPECT_EQ(TimeColour(clean), (Rgb{176, 214, 255}));  // 150 ms: fastest
  EXPECT_EQ(TimeColour(bad), (Rgb{40, 28, 120}));      // 700 ms: slowest
  EXPECT_EQ(TypedTime(4'335'000), "1 godz. 12 min");
  EXPECT_EQ(TypedTime(185'400), "3 min 5 s");
}

TEST(StatsScreen, TheKeyboardIsThePlayersLayoutWithEveryLetterOnce) {
  struct Case {
    const char* what;
    KeyboardRows given, drawn;
  } cases[] = {
      {"German", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}, {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
      {"Dvorak, gaps kept", {"   PYFGCRL", "AOEUIDHTNS", " QJKXBMWVZ"}, {"   PYFGCRL", "AOEUIDHTNS", " QJKXBMWVZ"}},
      {"a letter twice, two missing", {"QWERTYUIOQ", "ASDFGHJKL", "ZXCVB"}, {"QWERTYUIO ", "ASDFGHJKL", "ZXCVBMNP"}},
      {"too few letters of its own", {"Q", "", "Z"}, kStandardKeyboard},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrangedKeyboard(c.given), c.drawn) << c.what;
    ScriptRun r;
    SetStatsKeyboard(r.game, c.given);
    // Every letter's key is somewhere of its own, and a key drawn further right in its row.
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < kCoachLetters; ++i) {
      const Element* key = r.game.screen.find("StatsKey(" + std::to_string(i) + ")");
      EXPECT_TRUE(places.insert({key->left, key->top}).second) << c.what << " " << static_cast<char>('A' + i);
    }
    const Element* first = r.game.screen.find("StatsKey(" + std::to_string(c.drawn[1][0] - 'A') + ")");
    const Element* second = r.game.screen.find("StatsKey(" + std::to_string(c.drawn[1][1] - 'A') + ")");
    EXPECT_LT(first->left, second->left) << c.what;
  }
}

}  // namespace tq
