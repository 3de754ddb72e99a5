// Every conversation, down every branch: each step that speaks shows a line of the catalogue,
// every line of the catalogue is spoken somewhere, and every line fits the dialogue panel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "core/key_dispatch.h"
#include "story/code_points.h"
#include "story/dialogue.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {
constexpr const char* kHero = "Zbyszek";

struct Path {
  const char* name;
  int chapter;
  int cell;
  std::vector<int> flags;  // story flags set before the talk
  int lines;               // steps that show a line before the one that closes
  int weaponBonus = 0;
  int spellItemBonus = 0;
};

const std::vector<Path>& AllPaths() {
  // clang-format off
  static const std::vector<Path> paths = {
      {"first guide", 1, 100, {}, 24},
      {"second guide", 1, 39, {}, 12},
      {"Arivend, first", 1, 611, {}, 9},
      {"Arivend, elf still there", 1, 611, {1}, 4},
      {"Arivend, sword", 1, 611, {1, 0}, 7},
      {"Arivend, gold", 1, 611, {1, 0}, 7, 11},
      {"Conger", 1, 592, {}, 11},
      {"guard, first, not ready", 1, 64, {}, 4},
      {"guard, first, ready", 1, 64, {2}, 5},
      {"guard, again, not ready", 1, 64, {3}, 3},
      {"guard, again, ready", 1, 64, {3, 2}, 2},
      {"Tomicend, first", 2, 152, {}, 8},
      {"Tomicend, monster still there", 2, 152, {5}, 4},
      {"Tomicend, book", 2, 152, {5, 4}, 4, 0, 14},
      {"Tomicend, book declined", 2, 152, {5, 4}, 5, 0, 15},
      {"Pespnus in the caves", 2, 625, {}, 8},
      {"Pespnus, first in the forest", 3, 594, {}, 6},
      {"Pespnus, friend still besieged", 3, 594, {7}, 2},
      {"Pespnus, friend saved", 3, 594, {7, 6}, 7},
      {"Musyjin, first", 3, 285, {}, 6},
      {"Musyjin, one stone", 3, 285, {8, 9}, 2},
      {"Musyjin, both stones", 3, 285, {8, 9, 10}, 7},
  };
  // clang-format on
  return paths;
}

// Talks the path through with Space, pressing twice per line; returns the lines shown.
std::vector<std::string> Converse(TestGame& t, const Path& p) {
  GameState& st = t.game.state;
  st.heroName = kHero;
  st.chapter = static_cast<int16_t>(p.chapter);
  st.talkCell = static_cast<int16_t>(p.cell);
  st.map.setTile(p.cell, 19);
  t.game.session.mapLoaded = true;
  for (int f : p.flags) st.storyFlags[f] = true;
  st.weaponBonus = static_cast<int16_t>(p.weaponBonus);
  st.spellItemBonus = static_cast<int16_t>(p.spellItemBonus);
  std::vector<std::string> lines;
  OpenConversation(t.game);
  while (st.inDialogue && lines.size() < 60) {
    lines.push_back(st.dialogueLine);
    KeyDown(t.game, vk::kSpace);
    KeyDown(t.game, vk::kSpace);
  }
  return lines;
}

const std::vector<std::string> kSpeakers = {"Twoj pierwszy rozmowca:  ",
                                            "Twoj drugi rozmowca:  ",
                                            "Arivend:  ",
                                            "Conger:  ",
                                            "Straznik:  ",
                                            "Tomicend:  ",
                                            "Pespnus:  ",
                                            "Musyjin:  ",
                                            std::string(kHero) + ":  ",
                                            std::string(kHero) + ": "};

bool HasSpeaker(const std::string& line) {
  for (const auto& s : kSpeakers)
    if (line.rfind(s, 0) == 0 && line.size() > s.size()) return true;
  return false;
}
}  // namespace

TEST(ScriptLines, EveryStepOfEveryBranchShowsItsOwnLine) {
  for (const Path& p : AllPaths()) {
    TestGame t;
    auto lines = Converse(t, p);
    EXPECT_FALSE(t.game.state.inDialogue) << p.name;
    ASSERT_EQ(static_cast<int>(lines.size()), p.lines) << p.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(HasSpeaker(lines[i])) << p.name << ", step " << i + 1 << ": \"" << lines[i] << "\"";
      if (i > 0) {
        EXPECT_NE(lines[i], lines[i - 1]) << p.name << ", step " << i + 1 << " repeats the line before";
      }
    }
  }
}

TEST(ScriptLines, EveryCatalogueLineIsSpokenSomewhere) {
  std::vector<std::string> spoken;
  for (const Path& p : AllPaths()) {
    TestGame t;
    for (auto& l : Converse(t, p)) spoken.push_back(l);
  }
  TestGame t;
  int keys = 0;
  for (const auto& [key, value] : t.game.texts.entries()) {
    if (key.rfind("story.", 0) != 0) continue;
    ++keys;
    std::string text = value;
    if (auto at = text.find("{hero}"); at != std::string::npos) text.replace(at, 6, kHero);
    bool found = false;
    for (const auto& l : spoken) {
      if (l.size() >= text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0) found = true;
    }
    EXPECT_TRUE(found) << key << " is never spoken";
  }
  EXPECT_EQ(keys, 128);
}

TEST(ScriptLines, QuotedLinesAreKeptLetterForLetter) {
  TestGame t;
  const TextCatalogue& c = t.game.texts;
  // The double blank after the colon, the one hero line with a single blank, the odd spellings.
  EXPECT_EQ(c.get("story.s3.again.7"), ": Dziekuje, Arivendzie. Bywaj.");
  EXPECT_EQ(c.get("story.s1.14"), ":  No to kól.");
  EXPECT_EQ(c.get("story.s9.first.1"), "Musyjin:  Witaj, czołzen łan.");
  EXPECT_EQ(c.get("story.s2.12"), ":  Dzieki za cynk. Bywaj.                  [Twoj rozmowca oddala sie]");
  EXPECT_EQ(c.get("story.s2.5").find(",,USTAW POZ.T.''") != std::string::npos, true);
  EXPECT_EQ(c.get("story.s7.2"), "Pespnus:  Aach, {hero}, spodziewalem sie Ciebie.");
}

// The panel's line box is kDialogueLineWidth × kDialogueLineHeight twips, the type
// kDialogueFontSize points (20 twips each). Measured with the shipped sans face (DejaVu Sans),
// this game's lines average 0.52 em per letter, no line of it averages more than 0.56 em, and a
// row is 1.165 em high (the window lays text out at 20 units a point, so hinting plays no part);
// the estimate below takes 0.6 em for every letter and 1.2 em rows and wraps word by word as the
// label does, so it errs on the safe side: a line that passes here fits.
TEST(ScriptLines, EveryLineFitsTheGrownPanel) {
  const double em = kDialogueFontSize * 20.0;
  const double perLetter = 0.6 * em;
  const double usable = kDialogueLineWidth - 60;  // the label's inner margins
  const int lettersPerRow = static_cast<int>(usable / perLetter);
  const int rows = static_cast<int>(kDialogueLineHeight / (1.2 * em));
  ASSERT_GE(lettersPerRow, 30);

  // The longest name a player is likely to type; the hero's lines start with it.
  const std::string longName = "Bartholomew Wisniewski";
  std::vector<std::string> all;
  for (const Path& p : AllPaths()) {
    TestGame t;
    for (auto& l : Converse(t, p)) {
      if (l.rfind(kHero, 0) == 0) {
        l = longName + l.substr(std::string(kHero).size());
      }
      all.push_back(l);
    }
  }
  size_t longest = 0;
  for (const auto& line : all) {
    std::istringstream words(line);
    std::string w;
    int used = 0, count = 1;
    while (words >> w) {
      int n = static_cast<int>(CodePointCount(w));
      if (used == 0)
        used = n;
      else if (used + 1 + n <= lettersPerRow)
        used += 1 + n;
      else {
        ++count;
        used = n;
      }
      // A word longer than a row is broken by the label; count the rows it takes.
      while (used > lettersPerRow) {
        ++count;
        used -= lettersPerRow;
      }
    }
    EXPECT_LE(count, rows) << line;
    longest = std::max(longest, CodePointCount(line));
  }
  EXPECT_GT(longest, 250u);  // the tutorial's long lines really are among them
}

}  // namespace tq
