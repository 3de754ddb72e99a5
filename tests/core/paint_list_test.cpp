// The paint list every shell draws from: the rectangle rules, what each kind of element becomes,
// and the damage tracker's rectangles after a change.
#include "core/paint_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/damage_tracker.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

PictureSize TwentyByTen(const std::string& key) { return key.empty() ? PictureSize{} : PictureSize{20, 10}; }

}  // namespace

void PrintTo(const TwipsRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

bool Inside(const TwipsRect& inner, const TwipsRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

}  // namespace

TEST(PaintList, RectanglesMeetOnlyWhereTheyShareArea) {
  struct Row {
    TwipsRect a, b, want;
  };
  const Row rows[] = {
      {{0, 0, 100, 100}, {50, 20, 100, 30}, {50, 20, 50, 30}},
      {{0, 0, 100, 100}, {100, 0, 50, 50}, {}},                      // touching edges share nothing
      {{0, 0, 100, 100}, {10, 10, 0, 50}, {}},                       // no width
      {{100, 100, -50, -50}, {60, 60, 100, 100}, {60, 60, 40, 40}},  // a negative size reaches back
      {{0, 0, 100, 100}, {20, 30, 10, 10}, {20, 30, 10, 10}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.a & r.b, r.want);
    EXPECT_EQ(r.b & r.a, r.want);
    EXPECT_EQ(r.a.intersects(r.b), !r.want.empty());
  }
}

TEST(PaintList, EachKindGetsTheWindowsGeometry) {
  Element panel;
  panel.kind = ElementKind::Frame;
  panel.move(1000, 500, 3000, 2000);
  Element e;
  e.parent = &panel;
  e.move(100, 200, 1600, 1000);

  e.kind = ElementKind::ScrollBar;
  e.value = 50;
  PaintItem it = PaintItemOf(e, false, TwentyByTen);
  EXPECT_EQ(it.rect, (TwipsRect{1100, 700, 1600, 1000}));
  EXPECT_EQ(it.clip, (TwipsRect{1000, 500, 3000, 2000}));
  ASSERT_TRUE(it.thumb);
  EXPECT_EQ(it.thumb->rect, (TwipsRect{1100 + (1600 - 200) * 0.5, 700, 200, 1000}));

  e.kind = ElementKind::ProgressBar;
  e.value = 150;  // held at a full bar
  it = PaintItemOf(e, false, TwentyByTen);
  ASSERT_TRUE(it.bar);
  EXPECT_EQ(it.bar->rect, (TwipsRect{1130, 730, 1540, 940}));

  e.kind = ElementKind::ListBox;
  e.items = {"a", "b", "c", "d", "e"};
  e.selected = 1;
  it = PaintItemOf(e, false, TwentyByTen);
  ASSERT_EQ(it.rows.size(), 3u);  // rows of 243 twips: only whole ones fit in 1000
  for (size_t i = 0; i < it.rows.size(); ++i) {
    EXPECT_TRUE(Inside(it.rows[i].rect, it.rect)) << i;
    EXPECT_EQ(it.rows[i].highlight.has_value(), i == 1) << i;
    EXPECT_EQ(it.rows[i].text.text, e.items[i]);
  }

  e.kind = ElementKind::Button;
  e.enabled = false;
  it = PaintItemOf(e, true, TwentyByTen);
  ASSERT_TRUE(it.caption && it.focus);
  EXPECT_EQ(it.caption->color, (Rgb{150, 150, 150}));
  EXPECT_EQ(it.focus->rect, it.rect.adjusted(45, 45, -45, -45));
  EXPECT_TRUE(it.focus->dotted);

  e.kind = ElementKind::Label;
  e.sunken = e.border = true;
  it = PaintItemOf(e, false, TwentyByTen);
  EXPECT_EQ(it.bevel, Bevel::Pressed);
  EXPECT_EQ(it.shadePercent, 135);

  // A picture without a size of its own covers its pixels; its panel still clips it.
  e.kind = ElementKind::Image;
  e.move(2900, 1900, 0, 0);
  e.picture = "enemy/3";
  it = PaintItemOf(e, false, TwentyByTen);
  EXPECT_EQ(it.pictureRect, (TwipsRect{3900, 2400, 300, 150}));
  EXPECT_EQ(it.area, (TwipsRect{3900, 2400, 100, 100}));
}

TEST(PaintList, ShownElementsInDrawingOrderWithinTheirPanels) {
  TestGame t;
  Screen& s = t.game.screen;
  const std::vector<PaintItem> list = PaintList(s, TwentyByTen);
  ASSERT_FALSE(list.empty());
  size_t at = 0;
  for (const PaintItem& it : list) {
    ASSERT_NE(it.element, &s.Form1);
    EXPECT_TRUE(it.element->shown()) << it.element->name;
    // Paint order is the screen's order.
    const auto pos = std::find(s.all().begin() + at, s.all().end(), it.element);
    ASSERT_NE(pos, s.all().end()) << it.element->name;
    at = pos - s.all().begin() + 1;
    EXPECT_TRUE(it.area.empty() || (Inside(it.area, it.clip) && Inside(it.clip, kSceneTwips))) << it.element->name;
  }
  const Element* first = list.front().element;
  const std::vector<PaintItem> without = PaintList(s, TwentyByTen, first);
  EXPECT_EQ(without.size() + 1, list.size());
}

TEST(DamageTracker, RepaintsOnlyWhatChanged) {
  TestGame t;
  Game& g = t.game;
  DamageTracker tracker;
  EXPECT_EQ(tracker.changes(g, TwentyByTen), std::vector<TwipsRect>{kSceneTwips});
  EXPECT_TRUE(tracker.changes(g, TwentyByTen).empty());

  // A shown element that moves repaints where it was and where it is (a panel's content moves
  // with it, so the one taken holds nothing).
  auto holdsNothing = [&](const Element* e) {
    return std::none_of(g.screen.all().begin(), g.screen.all().end(), [&](const Element* c) { return c->parent == e; });
  };
  Element* moved = nullptr;
  for (Element* e : g.screen.all())
    if (e != &g.screen.Form1 && e->shown() && e->width > 0 && e->parent == nullptr && holdsNothing(e)) moved = e;
  ASSERT_NE(moved, nullptr);
  const TwipsRect before = DrawnArea(*moved, TwentyByTen) & VisibleArea(*moved);
  moved->move(moved->left + 15, moved->top);
  const TwipsRect after = DrawnArea(*moved, TwentyByTen) & VisibleArea(*moved);
  EXPECT_EQ(tracker.changes(g, TwentyByTen), (std::vector<TwipsRect>{before, after}));

  // A new caption repaints the element in place; the name alone changes nothing on screen.
  moved->caption += "!";
  EXPECT_EQ(tracker.changes(g, TwentyByTen), (std::vector<TwipsRect>{after, after}));
  moved->tag = "x";
  EXPECT_TRUE(tracker.changes(g, TwentyByTen).empty());

  tracker.forgetAll();
  EXPECT_EQ(tracker.changes(g, TwentyByTen), std::vector<TwipsRect>{kSceneTwips});
}

}  // namespace tq
