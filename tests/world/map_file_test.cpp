// Reading chapter map files: the two layouts, the blanks, and every way a file is refused.
#include "world/map_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/world/map_fixture.h"

namespace tq {
namespace {

using test::Codes;
using test::MapText;

TEST(MapFile, CommaSeparatedAndOnePerLineReadTheSame) {
  const Codes codes = test::RandomCodes(7);
  auto rows = ParseMapText(MapText(codes, kMapColumns));
  auto lines = ParseMapText(MapText(codes, 1));
  auto oneLine = ParseMapText(MapText(codes, kMapCells));
  ASSERT_TRUE(rows && lines && oneLine);
  EXPECT_EQ(*rows, codes);
  EXPECT_EQ(*lines, codes);
  EXPECT_EQ(*oneLine, codes);
}

TEST(MapFile, BlanksLineEndsAndEditorMarksAreIgnored) {
  const Codes codes = test::RandomCodes(11);
  std::string text = "\xEF\xBB\xBF\n\n";  // byte-order mark and blank lines first
  for (int i = 0; i < kMapCells; ++i) {
    text += " \t" + std::to_string(codes[i]) + "  ";
    text += (i % 33 == 32) ? ",\r\n" : ",";  // Windows line ends, a comma closing each row
    if (i == 300) text += "\r\n   \r\n";
  }
  auto read = ParseMapText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, codes);
  // Leading zeros are still the number.
  std::string padded = MapText(test::FencedMeadow(), 33);
  padded.replace(0, 2, "013");
  EXPECT_TRUE(ParseMapText(padded));
}

TEST(MapFile, EveryLineEndReadsTheSame) {
  const Codes codes = test::RandomCodes(13);
  for (int perLine : {1, kMapColumns}) {
    const std::string lf = MapText(codes, perLine);
    for (const char* eol : {"\n", "\r\n", "\r"}) {
      std::string text;
      for (char c : lf) text += c == '\n' ? std::string(eol) : std::string(1, c);
      auto read = ParseMapText(text);
      ASSERT_TRUE(read) << perLine << " per line, line end " << (eol[0] == '\r' ? "CR" : "LF") << eol[1];
      EXPECT_EQ(*read, codes);
    }
  }
}

TEST(MapFile, WhatFollowsThe660thValueIsNotRead) {
  const Codes codes = test::RandomCodes(3);
  auto read = ParseMapText(MapText(codes, 33) + "99,junk,,-4\nmore text");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, codes);
  // Even on the same line as the last value.
  std::string text = MapText(codes, kMapCells);
  text.back() = ',';
  EXPECT_TRUE(ParseMapText(text + "x,y"));
}

TEST(MapFile, RefusesShortFilesAndValuesThatAreNoTileCode) {
  const std::string good = MapText(test::FencedMeadow(), 33);
  EXPECT_FALSE(ParseMapText(""));
  EXPECT_FALSE(ParseMapText("\n \n"));
  EXPECT_FALSE(ParseMapText(MapText(test::FencedMeadow(), 33).substr(0, good.rfind(','))));  // 659 values

  auto withFirst = [&](const std::string& v) {
    std::string t = good;
    return t.replace(0, 2, v);  // the first value is "13"
  };
  EXPECT_TRUE(ParseMapText(withFirst("22")));
  for (const char* bad : {"23", "-1", "1.5", "abc", "1e1", "+3", "1 2", "99999999999", "0x1"})
    EXPECT_FALSE(ParseMapText(withFirst(bad))) << bad;
  // A value gone missing between two commas, or at a line start, would shift the whole map.
  EXPECT_FALSE(ParseMapText(withFirst("13,")));
  EXPECT_FALSE(ParseMapText(withFirst(",13")));
}

TEST(MapFile, ReadsFromDiskAndRefusesWhatIsNoFile) {
  auto dir = std::filesystem::temp_directory_path() / ("tq-mapfile-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder.rpg");
  const Codes codes = test::RandomCodes(5);
  test::WriteFile(dir / "good.rpg", MapText(codes, 1));
  test::WriteFile(dir / "short.rpg", "1,2,3\n");

  auto read = ReadMapFile(dir / "good.rpg");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, codes);
  EXPECT_FALSE(ReadMapFile(dir / "short.rpg"));
  EXPECT_FALSE(ReadMapFile(dir / "missing.rpg"));
  EXPECT_FALSE(ReadMapFile(dir / "folder.rpg"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tq
