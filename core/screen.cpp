#include "core/screen.h"

#include <algorithm>
#include <stdexcept>

namespace tq {

std::pair<std::string, int> SplitElementName(const std::string& name) {
  auto open = name.find('(');
  if (open == std::string::npos || name.back() != ')') return {name, -1};
  const std::string digits = name.substr(open + 1, name.size() - open - 2);
  if (digits.empty() || digits.size() > 4) return {name, -1};
  for (char c : digits)
    if (c < '0' || c > '9') return {name, -1};
  return {name.substr(0, open), std::stoi(digits)};
}

void Screen::reg(Element& e, const std::string& name, ElementKind kind, Element* parent) {
  e.name = name;
  e.kind = kind;
  e.parent = parent;
  if (kind == ElementKind::Frame && parent != nullptr) e.visible = false;
  byName_[name] = &e;
  order_.push_back(&e);
}

Element& Screen::addExtra(const std::string& name, Element* parent, ElementKind kind, const Element* drawAfter) {
  if (byName_.count(name)) throw std::logic_error("element registered twice: " + name);
  extras_.emplace_back();
  Element& e = extras_.back();
  reg(e, name, kind, parent);
  // An element added to a panel is drawn with that panel (after its content, under every later
  // panel); `drawAfter` places a window-level element right after that element and its content.
  const Element* anchor = drawAfter ? drawAfter : parent;
  if (anchor == nullptr) return e;
  order_.pop_back();
  auto it = std::find(order_.begin(), order_.end(), anchor);
  if (it == order_.end()) {
    order_.push_back(&e);
    return e;
  }
  auto inside = [anchor](const Element* x) {
    for (const Element* p = x->parent; p != nullptr; p = p->parent)
      if (p == anchor) return true;
    return false;
  };
  ++it;
  while (it != order_.end() && inside(*it)) ++it;
  order_.insert(it, &e);
  return e;
}

Element* Screen::find(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Element* Screen::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Screen::Screen() {
  using K = ElementKind;
  // Registered in the list's order, which is the drawing order.
#define TQ_ELEMENT(name, kind, parent) reg(name, #name, K::kind, parent);
#define TQ_ELEMENTS(name, count, kind, parent) reg(name, #name, K::kind, parent);
#define TQ_ELEMENTS_HELD(name, count)
#define TQ_ELEMENT_AT(name, index, kind, parent)                                \
  static_assert(index < std::tuple_size_v<decltype(name)>, #name " too short"); \
  reg(name[index], #name "(" #index ")", K::kind, parent);
#include "core/screen_elements.inc"

  // What the list does not say: the window's title and size and the panels' captions.
  Form1.caption = "Tapquest RPG";
  Form1.width = 11900;
  Form1.height = 8650;
  Frame6.caption = "Potforky";
  Frame4.caption = "----------Ekwipunek-------------";
  Frame13.caption = "--Specjalne umiejętności--";

  // Every frame but the window starts hidden: the stores of pictures are never shown, and the
  // panels are shown by start-up and the handlers.
  for (Element* e : order_)
    if (e->kind == K::Frame && e != &Form1) e->visible = false;
}

}  // namespace tq
