// Layout tables: ApplyLayout sets exactly the properties a row names, shared styles first, and
// the subsystems' tables name real elements, each laid out by one row only.
#include "core/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/character_layout.h"
#include "combat/combat_layout.h"
#include "core/screen.h"
#include "core/text_catalogue.h"
#include "presentation/presentation_layout.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

// Writes a colour as "r,g,b" so that looks() can compare colours as plain text.
std::string rgb(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Every property of an element but its identity, so two looks compare whole.
std::string looks(const Element& e) {
  // Streams every property into one string: booleans print as 0 or 1, and enums are cast to int so
  // they print as numbers. Lists are compared only by their size, so a wrong item or a stray
  // change to any other property shows up as a difference in the string.
  std::ostringstream o;
  o << e.visible << e.enabled << ' ' << e.left << ',' << e.top << ',' << e.width << ',' << e.height << " [" << e.caption
    << "] " << rgb(e.fore) << ' ' << rgb(e.back) << ' ' << e.sunken << e.border << e.transparent << " [" << e.picture
    << "] [" << e.tag << "] [" << e.toolTip << "] " << e.items.size() << ' ' << e.selected << " [" << e.text << "] "
    << e.value << ' ' << e.minimum << ' ' << e.maximum << ' ' << e.largeChange << ' ' << e.checked << e.draggable << ' '
    << e.fontSize << ' ' << e.bold << e.mono << e.wordWrap << ' ' << static_cast<int>(e.align) << ' '
    << static_cast<int>(e.fill) << ' ' << rgb(e.borderColor);
  return o.str();
}

}  // namespace

// For each case, ApplyStyle applies a row that names one field, and the result is compared with a
// default Element changed only by that case's lambda. If the row touches any other property, the
// two strings differ.
TEST(Layout, EachFieldSetsItsPropertyAndNothingElse) {
  TextCatalogue texts;
  // The catalogue maps "greeting" to "Witaj", which is the caption the captionKey case expects
  // after the text is looked up.
  texts.loadText("greeting = Witaj\n");
  constexpr Rgb c{1, 2, 3};
  struct Case {
    ElementStyle row;
    std::function<void(Element&)> expect;
  };
  // Both caption cases matter: an explicit empty caption must clear "before" and must not count as
  // a field left unset.
  const Case cases[] = {
      {{.left = 11}, [](Element& e) { e.left = 11; }},
      {{.top = 12}, [](Element& e) { e.top = 12; }},
      {{.width = 13}, [](Element& e) { e.width = 13; }},
      {{.height = 14}, [](Element& e) { e.height = 14; }},
      {{.caption = "x"}, [](Element& e) { e.caption = "x"; }},
      {{.caption = ""}, [](Element& e) { e.caption.clear(); }},
      {{.captionKey = "greeting"}, [](Element& e) { e.caption = "Witaj"; }},
      {{.fontSize = 21}, [](Element& e) { e.fontSize = 21; }},
      {{.bold = true}, [](Element& e) { e.bold = true; }},
      {{.mono = true}, [](Element& e) { e.mono = true; }},
      {{.wordWrap = true}, [](Element& e) { e.wordWrap = true; }},
      {{.align = Align::Right}, [](Element& e) { e.align = Align::Right; }},
      {{.fore = c}, [c](Element& e) { e.fore = c; }},
      {{.back = c}, [c](Element& e) { e.back = c; }},
      {{.transparent = true}, [](Element& e) { e.transparent = true; }},
      {{.border = true}, [](Element& e) { e.border = true; }},
      {{.borderColor = c}, [c](Element& e) { e.borderColor = c; }},
      {{.sunken = true}, [](Element& e) { e.sunken = true; }},
      {{.fill = FillStyle::DiagonalHatch}, [](Element& e) { e.fill = FillStyle::DiagonalHatch; }},
      {{.picture = "tile/1"}, [](Element& e) { e.picture = "tile/1"; }},
      {{.toolTip = "tip"}, [](Element& e) { e.toolTip = "tip"; }},
      {{.draggable = true}, [](Element& e) { e.draggable = true; }},
      {{.checked = true}, [](Element& e) { e.checked = true; }},
      {{.minimum = -5}, [](Element& e) { e.minimum = -5; }},
      {{.maximum = 55}, [](Element& e) { e.maximum = 55; }},
      {{.largeChange = 7}, [](Element& e) { e.largeChange = 7; }},
      {{.value = 9}, [](Element& e) { e.value = 9; }},
      {{.enabled = false}, [](Element& e) { e.enabled = false; }},
      {{.visible = false}, [](Element& e) { e.visible = false; }},
  };
  for (const Case& k : cases) {
    Element e, expected;
    // Starting both elements with the caption "before" shows two things: rows that don't name a
    // caption leave it untouched, and the empty-caption row really clears it.
    e.caption = expected.caption = "before";
    k.expect(expected);
    ApplyStyle(e, texts, k.row);
    EXPECT_EQ(looks(e), looks(expected)) << looks(expected);
  }
}

// Styles chain through .like, so a row's values win over menu's, and menu's win over base's.
// Label43 gets left 1 from base, top 2 from menu and fontSize 12 from its own row, which overrides
// menu's 10 and base's 8. Label20(3) sets no fontSize, so it takes menu's 10.
TEST(Layout, RowsApplyTheirSharedStyleFirstAndOverrideIt) {
  Screen s;
  TextCatalogue texts;
  // These are static constexpr because a constexpr pointer such as .like = &base needs a target
  // with static storage duration.
  static constexpr ElementStyle base{.left = 1, .fontSize = 8, .bold = true};
  static constexpr ElementStyle menu{.like = &base, .top = 2, .fontSize = 10};
  const ElementStyle rows[] = {{.element = "Label43", .like = &menu, .fontSize = 12},
                               {.element = "Label20(3)", .like = &menu}};
  ApplyLayout(s, texts, rows);
  EXPECT_EQ(s.Label43.left, 1);
  EXPECT_EQ(s.Label43.top, 2);
  EXPECT_EQ(s.Label43.fontSize, 12);
  EXPECT_TRUE(s.Label43.bold);
  EXPECT_EQ(s.Label20[3].fontSize, 10);
  EXPECT_EQ(s.Label20[3].left, 1);

  // ApplyLayout must reject this row by throwing std::logic_error rather than skip it quietly.
  const ElementStyle stray[] = {{.element = "Label6(4)", .left = 1}};
  EXPECT_THROW(ApplyLayout(s, texts, stray), std::logic_error);
}

// A row in two tables would let the later one silently undo the earlier.
TEST(Layout, SubsystemTablesLayEachElementOnce) {
  // TestGame builds the full screen, so screen.find can check that every row's element name
  // resolves.
  TestGame t;
  const std::span<const ElementStyle> tables[] = {
      kStartScreenLayout, kMenuLayout,           kDifficultyLayout, kQuitQuestionLayout, kEndingLayout,
      kStatsScreenLayout, kCharacterPanelLayout, kAbilitiesLayout,  kEquipmentLayout,    kCharacterSheetLayout,
      kMerchantLayout,    kCombatScreenLayout,   kEndOfFightLayout};
  // Rows are counted by element name across all tables together, so a name that appears in two
  // different tables reaches a count of 2.
  std::map<std::string, int> rows;
  for (auto table : tables)
    for (const ElementStyle& row : table) {
      // This is an ASSERT because the next lines use the name as a C string, so a null name must
      // stop the test first.
      ASSERT_NE(row.element, nullptr);
      EXPECT_NE(t.game.screen.find(row.element), nullptr) << row.element;
      ++rows[row.element];
    }
  for (const auto& [name, count] : rows) EXPECT_EQ(count, 1) << name;
  // This lower bound keeps the test from passing vacuously if the tables came out empty or much
  // shorter.
  EXPECT_GT(rows.size(), 150u);
}

}  // namespace tq
