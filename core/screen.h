#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/element.h"

namespace tq {

/// The window's elements, named as the game names them (`screen.Label20[3]`), plus a registry
/// from name ("Label20(3)") to element for the runner and the front end. The map's 660 tiles and
/// fog covers are not elements: they are drawn straight from the game state's map grid.
struct Screen {
  /// Registers every element of the list and gives the window its size and the panels their captions.
  Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Every element of the window, declared from the one list in core/screen_elements.inc (which
  // also gives its name, kind, panel and place in the drawing order).
#define TQ_ELEMENT(name, kind, parent) Element name;
#define TQ_ELEMENTS(name, count, kind, parent) std::array<Element, count> name;
#define TQ_ELEMENTS_HELD(name, count) std::array<Element, count> name;
#define TQ_ELEMENT_AT(name, index, kind, parent)
#include "core/screen_elements.inc"

  /// Adds an element of our own (a heading, a caption) on `parent`, registered under `name`.
  /// It is drawn with its panel; a window-level one on top of everything unless `drawAfter`
  /// names the element (with its content) it is drawn right after.
  Element& addExtra(const std::string& name, Element* parent, ElementKind kind, const Element* drawAfter = nullptr);

  /// Element by full name ("Label20(3)", "Label7", "Form1"); nullptr when there is none.
  Element* find(const std::string& name);
  /// The same, read-only.
  const Element* find(const std::string& name) const;

  /// Every element in drawing order: window-level first, each panel followed by its content.
  const std::vector<Element*>& all() const { return order_; }

  /// The element that holds the keyboard focus (a text entry or a button), or nullptr.
  Element* focus = nullptr;
  /// The panel whose frame flashes because it refused a map key, or nullptr.
  Element* flashingPanel = nullptr;
  /// The phases of that flashing still to come (lit and dark in turn).
  int flashPhases = 0;

 private:
  void reg(Element& e, const std::string& name, ElementKind kind, Element* parent);
  template <size_t N>
  void reg(std::array<Element, N>& a, const std::string& base, ElementKind kind, Element* parent, size_t from = 0) {
    for (size_t i = from; i < N; ++i) reg(a[i], base + "(" + std::to_string(i) + ")", kind, parent);
  }

  std::map<std::string, Element*> byName_;
  std::vector<Element*> order_;
  std::deque<Element> extras_;
};

/// Splits "Label20(3)" into ("Label20", 3); a name without an index gives -1.
std::pair<std::string, int> SplitElementName(const std::string& name);

}  // namespace tq
