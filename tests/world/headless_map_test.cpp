// The shipped chapter 1 map through the script runner: fog after loading, a bump into the
// border's trees, a step, and the two layouts of a map file read alike.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/runner.h"
#include "tests/support/test_game.h"
#include "world/map_file.h"

namespace tq {
namespace {

struct MapScript : TestGame {
  std::ostringstream out, err;
  Runner runner{game, media, out};
  nlohmann::json run(const std::string& text) {
    std::istringstream in(text);
    EXPECT_EQ(runner.run(in, err), 0) << err.str();
    std::string s = out.str();
    s.pop_back();
    auto nl = s.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? s : s.substr(nl + 1));
  }
  std::vector<int> uncovered(const nlohmann::json& dump) {
    std::vector<int> open;
    for (int i = 0; i < kMapCells; ++i)
      if (!dump["fog"][i].get<bool>()) open.push_back(i);
    return open;
  }
};

TEST(HeadlessMap, ChapterOneOpensAroundTheStartAndTheBorderHoldsTheHero) {
  MapScript r;
  ASSERT_TRUE(LoadChapter1(r.game));
  auto j = r.run("dump\n");
  EXPECT_EQ(r.uncovered(j), (std::vector<int>{0, 1, 2, 33, 34, 35, 66, 67, 68}));

  // Up and left from cell 34 are the border's trees: nothing moves, nothing new opens.
  j = r.run("key Up\nkey A\ndump\n");
  EXPECT_EQ(j["playerCell"], 34);
  EXPECT_EQ(r.uncovered(j).size(), 9u);
  EXPECT_EQ(r.run("dump Image3\n")["left"], 360);

  j = r.run("key Right\nwait 400\ndump\n");
  EXPECT_EQ(j["playerCell"], 35);
  EXPECT_EQ(r.uncovered(j), (std::vector<int>{0, 1, 2, 3, 33, 34, 35, 36, 66, 67, 68, 69}));
  EXPECT_EQ(r.run("dump Image3\n")["left"], 720);
}

TEST(HeadlessMap, OnePerLineAndCommaSeparatedCopiesOfTheMapLoadAlike) {
  std::string shipped;
  {
    TestGame t;
    std::ifstream in(t.game.files.find("rozdzial1.rpg", "maps"));
    std::stringstream ss;
    ss << in.rdbuf();
    shipped = ss.str();
  }
  auto codes = ParseMapText(shipped);
  ASSERT_TRUE(codes);
  std::string onePerLine;
  for (int16_t c : *codes) onePerLine += std::to_string(c) + "\r\n";

  nlohmann::json maps[2];
  for (int k = 0; k < 2; ++k) {
    MapScript r;
    std::ofstream(r.dir / "rozdzial1.rpg", std::ios::binary) << (k == 0 ? shipped : onePerLine);
    ASSERT_TRUE(LoadChapter1(r.game));
    maps[k] = r.run("dump\n")["map"];
  }
  EXPECT_EQ(maps[0], maps[1]);
  EXPECT_EQ(maps[0][34], 11);
}

}  // namespace
}  // namespace tq
