// The window's element list (core/screen_elements.inc): names, kinds, panels, the count and the
// drawing order, as a fresh Screen registers them.
#include "core/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tq {

namespace {

// Scans all() from the front and returns the element's index in drawing order, or -1 when no
// element has that name, so callers can tell a missing name from position 0.
int position(const Screen& s, const std::string& name) {
  const auto& all = s.all();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i]->name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Checks all() and find() against each other: every listed element has a distinct name, and
// looking that name up returns the very same object.
TEST(Screen, RegistersEveryElementOnceUnderItsName) {
  Screen s;
  // The total of registered elements; adding or removing one from the list changes it, so it moves
  // with the list.
  ASSERT_EQ(s.all().size(), 311u);
  std::set<std::string> names;
  for (const Element* e : s.all()) {
    // insert(...).second is false for a name already seen, so a duplicate fails and prints that
    // name.
    EXPECT_TRUE(names.insert(e->name).second) << e->name;
    EXPECT_EQ(s.find(e->name), e) << e->name;
  }
  // The indices the game never uses are no elements.
  for (const char* unused : {"Label6(3)", "Label6(4)", "Label6(5)", "Label41(1)", "Label6(11)"})
    EXPECT_EQ(s.find(unused), nullptr) << unused;
}

// Each row pins one element's registered name, the member it lives in, its kind and its panel; a
// null parent is expected for the window itself and for elements placed on no panel, such as
// Label6(10) and Label38.
TEST(Screen, NamesKindsAndPanels) {
  Screen s;
  struct Row {
    const char* name;
    const Element* element;
    ElementKind kind;
    const Element* parent;
  } rows[] = {
      {"Form1", &s.Form1, ElementKind::Frame, nullptr},
      {"Option1(22)", &s.Option1[22], ElementKind::Image, &s.Frame1},
      {"Label6(10)", &s.Label6[10], ElementKind::Label, nullptr},
      {"Shape4(1)", &s.Shape4[1], ElementKind::Shape, nullptr},
      {"ProgressBar1", &s.ProgressBar1, ElementKind::ProgressBar, &s.Frame2},
      {"WebBrowser1", &s.WebBrowser1, ElementKind::Browser, &s.Frame20},
      {"Text1", &s.Text1, ElementKind::TextBox, &s.Frame3},
      {"Frame19", &s.Frame19, ElementKind::Frame, &s.Frame3},
      {"List3", &s.List3, ElementKind::ListBox, &s.Frame19},
      {"Label47(0)", &s.Label47[0], ElementKind::Label, &s.Frame16},
      {"Label47(3)", &s.Label47[3], ElementKind::Label, &s.Frame18},
      {"Label22(2)", &s.Label22[2], ElementKind::Label, &s.Frame7},
      {"Label19(0)", &s.Label19[0], ElementKind::Label, &s.Frame8},
      {"Label19(1)", &s.Label19[1], ElementKind::Label, &s.Frame15},
      {"Label35(0)", &s.Label35[0], ElementKind::Label, &s.Frame8},
      {"Option2(3)", &s.Option2[3], ElementKind::Option, &s.Frame16},
      {"HScroll1", &s.HScroll1, ElementKind::ScrollBar, &s.Frame16},
      {"Command16", &s.Command16, ElementKind::Button, &s.Frame18},
      {"Label41(0)", &s.Label41[0], ElementKind::Label, &s.Frame9},
      {"Label41(5)", &s.Label41[5], ElementKind::Label, &s.Frame11},
      {"Label38", &s.Label38, ElementKind::Label, nullptr},
  };
  // Both directions are checked: find() by name yields the member, and the member carries that
  // exact name.
  for (const Row& r : rows) {
    EXPECT_EQ(s.find(r.name), r.element) << r.name;
    EXPECT_EQ(r.element->name, r.name);
    EXPECT_EQ(r.element->kind, r.kind) << r.name;
    EXPECT_EQ(r.element->parent, r.parent) << r.name;
  }
}

// Drawing order is the order of all(): index 0 is drawn first and later entries over it.
TEST(Screen, DrawingOrder) {
  Screen s;
  const auto& all = s.all();
  std::vector<std::string> first;
  // Reads the first five entries unchecked; the element count is pinned at 311 elsewhere.
  for (size_t i = 0; i < 5; ++i) first.push_back(all[i]->name);
  EXPECT_EQ(first, (std::vector<std::string>{"Form1", "Frame1", "Option1(0)", "Option1(1)", "Option1(2)"}));
  EXPECT_EQ(all.back()->name, "Label38");

  // Each run of names is drawn in this order, one right after the other.
  const std::vector<std::vector<std::string>> runs = {
      {"Image17(1)", "Image3", "Label6(0)", "Label6(1)", "Label6(2)", "Label6(6)"},
      {"Label6(10)", "Label9", "Frame4"},
      {"Label37", "Shape4(0)", "Shape4(1)", "Label43", "Label44", "Frame14", "Frame2"},
      {"Command5", "Frame19", "Label52"},
      {"Frame18", "Label47(2)", "Label47(3)", "Image11(0)"},
      {"Label34(3)", "Image9", "Frame8", "Label19(0)", "Label35(0)", "Frame15", "Label19(1)", "Command13"},
      {"List2", "Label41(7)", "Label41(6)", "Label41(5)", "Command9"},
      {"Command18", "Label40", "Label46", "Label39", "Label38"},
  };
  for (const auto& run : runs) {
    // Only the first name of a run is searched for; each later name must sit exactly i places
    // after it, so for the run starting at Label6(10), Label9 must be at at+1 and Frame4 at at+2,
    // and anything inserted inside a run fails.
    const int at = position(s, run[0]);
    // A missing run start gives -1, and the offsets below would then be meaningless, so the test
    // stops here.
    ASSERT_GE(at, 0) << run[0];
    for (size_t i = 1; i < run.size(); ++i) EXPECT_EQ(position(s, run[i]), at + static_cast<int>(i)) << run[i];
  }
  // The panels, bottom to top.
  int last = -1;
  // Positions must rise strictly; since last starts at -1, a frame that is not found (-1) also
  // fails.
  for (const char* f : {"Frame14", "Frame2", "Frame20", "Frame3", "Frame5", "Frame18", "Frame7", "Frame8", "Frame15",
                        "Frame16", "Frame10", "Frame11", "Frame9", "Frame21", "Frame22"}) {
    EXPECT_GT(position(s, f), last) << f;
    last = position(s, f);
  }
}

// Only Frame-kind elements start hidden, and Form1 is the one Frame that is visible; every other
// kind starts visible.
TEST(Screen, EveryFrameButTheWindowStartsHidden) {
  Screen s;
  for (const Element* e : s.all()) {
    if (e->kind == ElementKind::Frame)
      EXPECT_EQ(e->visible, e == &s.Form1) << e->name;
    else
      EXPECT_TRUE(e->visible) << e->name;
  }
  // The Screen here is built directly, without StartUp, so the window's caption and size come from
  // construction alone.
  EXPECT_EQ(s.Form1.caption, "Tapquest RPG");
  EXPECT_EQ(s.Form1.width, 11900);
  EXPECT_EQ(s.Form1.height, 8650);
  EXPECT_EQ(s.Frame6.caption, "Potforky");
}

}  // namespace tq
