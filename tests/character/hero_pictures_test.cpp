// The hero's pictures ship with the game at the sizes the panels are laid out for.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_game.h"

namespace tq {

namespace {

// Width and height from a PNG's header chunk; {0, 0} when the file is missing or not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

}  // namespace

TEST(HeroPictures, EveryKeyShipsAtItsSize) {
  TestGame t;
  const auto dir = t.game.files.dataSubdir("pictures");
  ASSERT_FALSE(dir.empty());
  std::vector<std::string> items = {"potion/life", "potion/mana", "marker/owned"};
  for (int k = 0; k < 12; ++k) items.push_back("item/" + std::to_string(k));
  for (int k = 0; k < 4; ++k) items.push_back("item/empty" + std::to_string(k));
  for (const std::string& key : items) EXPECT_EQ(PngSize(dir / (key + ".png")), (std::pair{25, 25})) << key;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(PngSize(dir / ("portrait/" + std::to_string(k) + ".png")), (std::pair{41, 49})) << k;
  // The screen asks for exactly these keys.
  const Screen& s = t.game.screen;
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(std::filesystem::exists(dir / (s.Image10[k].picture + ".png"))) << k;
  for (const Element& p : s.Image2) EXPECT_TRUE(std::filesystem::exists(dir / (p.picture + ".png"))) << p.name;
  EXPECT_TRUE(std::filesystem::exists(dir / (s.Image12.picture + ".png")));
}

}  // namespace tq
