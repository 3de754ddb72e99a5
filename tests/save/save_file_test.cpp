// The save file's format: value forms, line count, ranges, names and their encodings.
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/windows1250.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

std::vector<std::string> linesOf(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < file.size()) {
    size_t end = file.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(file.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

SaveData lateGame() {
  TestGame t;
  test::MakeLateGame(t.game);
  return CaptureSave(t.game.state);
}

SaveData freshHero() {
  TestGame t;
  test::MakeFreshHero(t.game);
  return CaptureSave(t.game.state);
}

// A valid file with line `number` (1-based) replaced.
std::string withLine(int number, const std::string& text) {
  auto lines = linesOf(FormatSave(lateGame()));
  lines[number - 1] = text;
  return joined(lines);
}

// A valid file with several lines replaced.
std::string withLines(const std::vector<std::pair<int, std::string>>& edits) {
  auto lines = linesOf(FormatSave(lateGame()));
  for (const auto& [number, text] : edits) lines[number - 1] = text;
  return joined(lines);
}

std::string nameRoundTrip(const std::string& name) {
  SaveData d = lateGame();
  d.heroName = name;
  auto back = ParseSave(FormatSave(d));
  return back ? back->heroName : "<refused>";
}

}  // namespace

TEST(SaveFormat, NewHeroFileOpensWithItsValues) {
  TestGame t;
  test::MakeFreshHero(t.game);
  ASSERT_TRUE(t.game.state.soundOn);
  const auto lines = linesOf(FormatSave(CaptureSave(t.game.state)));
  ASSERT_EQ(lines.size(), 1459u);
  EXPECT_EQ(lines[0], " 1 ");  // chapter
  EXPECT_EQ(lines[1], " 1 ");  // level
  EXPECT_EQ(lines[2], " 0 ");  // gold
  EXPECT_EQ(lines[3], "Bohaterus");
  EXPECT_EQ(lines[4], " 34 ");
  EXPECT_EQ(lines[9], " 0 ");   // the reserved value
  EXPECT_EQ(lines[11], " 0 ");  // experience
  EXPECT_EQ(lines[12], " 100 ");
  EXPECT_EQ(lines[13], " 2 ");  // portrait: the shortest form, no decimals
  EXPECT_EQ(lines[14], "True");
  EXPECT_EQ(lines[16], " 150 ");
  EXPECT_EQ(lines[27], "False");   // story flag 0
  EXPECT_EQ(lines[139], "13");     // cell 0: a tree, its tag as it is
  EXPECT_EQ(lines[140], "False");  // uncovered: a neighbour of the hero's cell
  EXPECT_EQ(lines[139 + 2 * 3], "13");
  EXPECT_EQ(lines[140 + 2 * 3], "True");
  EXPECT_EQ(lines[139 + 2 * 34], "11");
  EXPECT_EQ(lines[140 + 2 * 34], "False");
  EXPECT_EQ(lines[1458], "True");  // cell 659's cover: the last line, ended like the others
}

TEST(SaveFormat, NegativeNumbersAndFloatsTakeTheBlankRule) {
  SaveData d = lateGame();
  d.gold = -1;
  d.experience = -2147483647 - 1;
  d.nextLevelExperience = 2147483647;
  d.spareSavedValue = -32768;
  const auto lines = linesOf(FormatSave(d));
  EXPECT_EQ(lines[2], "-1 ");
  EXPECT_EQ(lines[9], "-32768 ");
  EXPECT_EQ(lines[11], "-2147483648 ");
  EXPECT_EQ(lines[12], " 2147483647 ");
  EXPECT_EQ(lines[13], " 3 ");
  EXPECT_EQ(lines[14], "False");
  // No game has negative gold or experience; the reserved value reads back whatever its sign.
  EXPECT_FALSE(ParseSave(FormatSave(d)));
  d.gold = 0;
  d.experience = 0;
  auto back = ParseSave(FormatSave(d));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
}

TEST(SaveFormat, EveryFieldReadsBackAsWritten) {
  for (const SaveData& d : {freshHero(), lateGame()}) {
    std::string why;
    auto back = ParseSave(FormatSave(d), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, d);
  }
}

TEST(SaveFormat, CaptureTakesTheCodeNotTheAnimationFrame) {
  TestGame t;
  test::MakeLateGame(t.game);
  ASSERT_EQ(t.game.state.map.picture[12], 18);
  EXPECT_EQ(linesOf(FormatSave(CaptureSave(t.game.state)))[139 + 2 * 12], "15");
}

TEST(SaveReader, ExactlyOneThousandFourHundredFiftyNineLines) {
  const std::string good = FormatSave(lateGame());
  std::string why;
  EXPECT_TRUE(ParseSave(good));
  // The last line's CR LF may be missing.
  EXPECT_TRUE(ParseSave(good.substr(0, good.size() - 2)));
  // One line short, one line too many.
  auto lines = linesOf(good);
  auto shorter = lines;
  shorter.pop_back();
  EXPECT_FALSE(ParseSave(joined(shorter), &why));
  EXPECT_EQ(why, "only 1458 lines");
  auto longer = lines;
  longer.push_back("True");
  EXPECT_FALSE(ParseSave(joined(longer), &why));
  EXPECT_EQ(why, "too many lines");
  EXPECT_FALSE(ParseSave(""));
  // Blank lines after the last value, as editors leave them, are not lines of the save.
  for (const char* tail : {"\r\n", "\n", "\r", " \r\n\t\r\n"}) {
    auto withTail = ParseSave(good + tail, &why);
    ASSERT_TRUE(withTail) << why;
    EXPECT_EQ(*withTail, lateGame());
  }
}

TEST(SaveReader, AcceptsOtherLineEndsAndAByteOrderMark) {
  const SaveData d = lateGame();
  std::string unix;
  for (const auto& l : linesOf(FormatSave(d))) unix += l + "\n";
  auto fromUnix = ParseSave(unix);
  ASSERT_TRUE(fromUnix);
  EXPECT_EQ(*fromUnix, d);
  // A text editor's byte-order mark is skipped, not read into the chapter.
  auto withBom = ParseSave("\xEF\xBB\xBF" + FormatSave(d));
  ASSERT_TRUE(withBom);
  EXPECT_EQ(*withBom, d);
  // Only at the very start: a mark on the name line is part of the name.
  EXPECT_EQ(ParseSave(withLine(4, "\xEF\xBB\xBFJan"))->heroName, "\xEF\xBB\xBFJan");
  EXPECT_FALSE(ParseSave("\xEF\xBB" + FormatSave(d)));
}

// Every value a game could never have written is damage, refused at its line; the edits of a
// case apply together to the late game's file.
TEST(SaveReader, RefusesValuesOutOfTheirRange) {
  struct Case {
    std::vector<std::pair<int, std::string>> edits;
    int line;  ///< where the reader stops
  };
  const Case refused[] = {
      // Out of the field's range or not of its form.
      {{{1, " 0 "}}, 1},
      {{{1, " 5 "}}, 1},
      {{{2, " 0 "}}, 2},
      {{{2, "-3 "}}, 2},
      {{{5, " 660 "}}, 5},
      {{{5, "-1 "}}, 5},
      {{{14, " 4 "}}, 14},
      {{{14, " 1.5 "}}, 14},
      {{{14, "-1 "}}, 14},
      {{{14, "nan"}}, 14},
      {{{17, " 0 "}}, 17},
      {{{17, "-150 "}}, 17},
      {{{22, " 3 "}}, 22},
      {{{23, " 2 "}}, 23},
      {{{23, " 6 "}}, 23},
      {{{24, " 5 "}}, 24},
      {{{24, " 9 "}}, 24},
      {{{25, " 8 "}}, 25},
      {{{25, " 12 "}}, 25},
      {{{140, "23"}}, 140},
      {{{140, "-1"}}, 140},
      {{{1458, "99"}}, 1458},
      {{{3, " 32768 "}}, 3},
      {{{12, " 2147483648 "}}, 12},
      {{{3, " 1.0 "}}, 3},
      {{{3, "12abc"}}, 3},
      {{{3, ""}}, 3},
      {{{3, " "}}, 3},
      {{{3, "1 2"}}, 3},
      {{{3, "--1"}}, 3},
      {{{15, "Maybe"}}, 15},
      {{{15, ""}}, 15},
      {{{28, "Tru"}}, 28},
      {{{1459, "x"}}, 1459},
      {{{141, " 1e9 "}}, 141},
      {{{1, "\x01"}}, 1},
      // Below zero: no count of the game ever is.
      {{{3, "-1 "}}, 3},
      {{{6, "-32768 "}}, 6},
      {{{7, "-1 "}}, 7},
      {{{8, "-32768 "}}, 8},
      {{{12, "-1 "}}, 12},
      {{{18, "-1 "}}, 18},
      {{{19, "-5 "}}, 19},
      {{{20, "-1 "}}, 20},
      {{{21, "-32768 "}}, 21},
      {{{26, "-1 "}}, 26},
      {{{27, "-32768 "}}, 27},
      // A level no experience reaches, a threshold below the first one.
      {{{2, " 32767 "}}, 2},
      {{{2, " 6555 "}}, 2},
      {{{13, " 99 "}}, 13},
      {{{13, "-100 "}}, 13},
      // Derived maxima that no longer fit: 3 x endurance, and a fight's life and mana with the
      // vitality item's bonus on top.
      {{{7, " 20000 "}}, 7},
      {{{7, " 10923 "}, {20, " 0 "}, {24, " 0 "}}, 7},
      {{{7, " 10918 "}}, 20},
      {{{8, " 32767 "}}, 20},
      // A bonus in a slot without an item of that slot: kind 0 is a weapon's.
      {{{23, " 0 "}}, 23},
      {{{24, " 0 "}}, 24},
      {{{25, " 0 "}}, 25},
  };
  for (const Case& c : refused) {
    auto lines = linesOf(FormatSave(lateGame()));
    std::string shown;
    for (const auto& [line, text] : c.edits) {
      lines[line - 1] = text;
      shown += " " + std::to_string(line) + ":'" + text + "'";
    }
    std::string why;
    EXPECT_FALSE(ParseSave(joined(lines), &why)) << shown;
    EXPECT_EQ(why.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << shown << " -> " << why;
  }
}

TEST(SaveReader, AcceptsEveryFormTheListReaderTakes) {
  EXPECT_EQ(ParseSave(withLine(3, "+17"))->gold, 17);
  EXPECT_EQ(ParseSave(withLine(3, "\t5\t"))->gold, 5);
  EXPECT_EQ(ParseSave(withLine(14, " 1.0 "))->portraitIndex, 1.0f);
  EXPECT_EQ(ParseSave(withLine(17, " 1 "))->difficultyFactor, 1);
  // A slot not yet filled holds kind 0 and no bonus.
  EXPECT_EQ(ParseSave(withLines({{19, " 0 "}, {23, " 0 "}}))->armourKind, 0);
  // The highest values a game can write: every count at its 16-bit top, the last level whose
  // experience fits, and a life that just fits with the vitality item's bonus.
  const auto top = ParseSave(withLines({{2, " 6554 "},
                                        {3, " 32767 "},
                                        {6, " 32767 "},
                                        {7, " 10917 "},
                                        {8, " 32760 "},
                                        {12, " 2147483647 "},
                                        {13, " 2147483647 "},
                                        {26, " 32767 "},
                                        {27, " 32767 "}}));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->level, 6554);
  EXPECT_EQ(3 * top->endurance + top->vitalityItemBonus, 32765);
  // Endurance at its top reads when no vitality item adds to the life.
  EXPECT_EQ(ParseSave(withLines({{7, " 10922 "}, {20, " 0 "}, {24, " 0 "}}))->endurance, 10922);
  EXPECT_EQ(ParseSave(withLine(25, " 9 "))->spellItemKind, 9);
  // Booleans: any case of True/False, and numbers as true (non-zero) or false.
  EXPECT_TRUE(ParseSave(withLine(15, " TRUE "))->soundOn);
  EXPECT_TRUE(ParseSave(withLine(15, "-1"))->soundOn);
  EXPECT_FALSE(ParseSave(withLine(15, " 0 "))->soundOn);
  EXPECT_TRUE(ParseSave(withLine(128, "true"))->storyFlags[100]);
  EXPECT_EQ(ParseSave(withLine(140, " 22 "))->tileCode[0], 22);
}

TEST(SaveNames, OrdinaryNamesKeepThePlainLine) {
  for (const char* name : {"Bohaterus", "Zbigniew Łęcki", "Jan \"Mocny\"", "Anna Maria", "Ö"}) {
    EXPECT_EQ(FormatName(name), name);
    EXPECT_EQ(nameRoundTrip(name), name);
  }
}

TEST(SaveNames, NamesTheListReaderWouldSplitAreQuoted) {
  EXPECT_EQ(FormatName("Jan, syn Jana"), "\"Jan, syn Jana\"");
  EXPECT_EQ(FormatName("\"Mocny\" Jan"), "\"\"\"Mocny\"\" Jan\"");
  EXPECT_EQ(FormatName(" Jan"), "\" Jan\"");
  for (const char* name : {"Jan, syn Jana", ",", "\"Mocny\" Jan", "\"", "\"\"", "a,\"b\",c"})
    EXPECT_EQ(nameRoundTrip(name), name) << name;
}

TEST(SaveNames, ALineBreakInANameCannotShiftTheLines) {
  SaveData d = lateGame();
  d.heroName = "Jan\r\nKowalski\n";
  const std::string file = FormatSave(d);
  EXPECT_EQ(linesOf(file).size(), 1459u);
  auto back = ParseSave(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->heroName, "Jan  Kowalski");
  EXPECT_EQ(back->chapter, d.chapter);
}

// What creation would never let into a name does not come in through a file either.
TEST(SaveNames, LoadingTreatsTheNameAsCreationDoes) {
  const std::pair<std::string, const char*> cases[] = {
      {std::string("Ja\0n", 4), "Jan"},          // NUL
      {"\x1B[2J\x1B]0;x\x07Jan", "[2J]0;xJan"},  // terminal escapes lose their ESC and BEL
      {"Jan\xC2\x9B"
       "31m",
       "Jan31m"},                                  // the one-character CSI
      {"Jan\x7F\tKowalski", "JanKowalski"},        // DEL and a tab
      {"Jan\xE2\x80\xA8Kowalski", "JanKowalski"},  // a line separator
      {"Anna Maria  ", "Anna Maria"},              // blanks around it
      {"\xC2\xA0Jan\xC2\xA0", "Jan"},              // no-break blanks too
      {"\" Jan\"", "Jan"},                         // quoted blanks as well
      {"", "Bohaterus"},                           // nothing left: the default hero
      {"\"\x01\x02\"", "Bohaterus"},
      {"Jan \"Mocny\"", "Jan \"Mocny\""},  // quotation marks read back as written
  };
  for (const auto& [line, name] : cases) {
    std::string why;
    const auto back = ParseSave(withLine(4, line), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->heroName, name);
    // Written back, the file holds the clean name.
    EXPECT_EQ(ParseSave(FormatSave(*back))->heroName, name);
  }
}

TEST(SaveNames, MalformedQuotedNamesAreDamage) {
  EXPECT_FALSE(ParseSave(withLine(4, "\"Jan")));
  EXPECT_FALSE(ParseSave(withLine(4, "\"Jan\" Kowalski")));
  EXPECT_FALSE(ParseSave(withLine(4, "\"Jan\",\"Kowalski\"")));
  // Blanks around a quoted name are not part of it.
  EXPECT_EQ(ParseSave(withLine(4, "  \"Jan, Ko\"  "))->heroName, "Jan, Ko");
  // An older plain line with a comma is taken whole rather than split into two values.
  EXPECT_EQ(ParseSave(withLine(4, "Jan, Kowalski"))->heroName, "Jan, Kowalski");
  // Leading blanks of a plain line are skipped, as the list reader does.
  EXPECT_EQ(ParseSave(withLine(4, "   Jan"))->heroName, "Jan");
}

TEST(SaveNames, NameInWindows1250IsReadAsPolish) {
  // "Łukasz Świątek" and "Żółć" in the Polish 8-bit code page.
  EXPECT_EQ(ParseSave(withLine(4, "\xA3ukasz \x8Cwi\xB9tek"))->heroName, "Łukasz Świątek");
  EXPECT_EQ(ParseSave(withLine(4, "\xAF\xF3\xB3\xE6"))->heroName, "Żółć");
  EXPECT_EQ(ParseSave(withLine(4, "\"\xA3ukasz, syn\""))->heroName, "Łukasz, syn");
  // The same letters already in UTF-8 are left alone.
  EXPECT_EQ(ParseSave(withLine(4, "Łukasz Świątek"))->heroName, "Łukasz Świątek");
}

TEST(Windows1250, TableCoversThePolishLettersAndStaysValid) {
  EXPECT_EQ(Windows1250ToUtf8("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"), "ĄĆĘŁŃÓŚŹŻ");
  EXPECT_EQ(Windows1250ToUtf8("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"), "ąćęłńóśźż");
  EXPECT_EQ(Windows1250ToUtf8("\x80\x84\x96"), "€„–");
  // Bytes the code page leaves undefined become the replacement character.
  EXPECT_EQ(Windows1250ToUtf8("a\x81"
                              "b\x98"),
            "a\uFFFD"
            "b\uFFFD");
  std::string every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_TRUE(IsValidUtf8(Windows1250ToUtf8(every)));
}

TEST(Windows1250, Utf8CheckRefusesWhatIsNotUtf8) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("zażółć gęślą jaźń \xF0\x9F\x90\x89"));
  EXPECT_FALSE(IsValidUtf8("\xC5"));  // cut short
  EXPECT_FALSE(
      IsValidUtf8("\xC5"
                  "a"));                          // not a continuation byte
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));          // overlong NUL
  EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));      // overlong slash
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\x80"));
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

}  // namespace tq
