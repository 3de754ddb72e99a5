#include "core/focus.h"

#include <algorithm>

#include "core/game.h"
#include "core/key_dispatch.h"

namespace tq {

namespace {

bool enabledWithPanels(const Element& e) {
  for (const Element* p = &e; p != nullptr; p = p->parent)
    if (!p->enabled) return false;
  return true;
}

bool isAncestor(const Element* panel, const Element& e) {
  for (const Element* p = e.parent; p != nullptr; p = p->parent)
    if (p == panel) return true;
  return false;
}

// A panel drawn after the button over its middle hides it from the player (the quit question
// over the death panel): a key must not press what cannot be seen.
bool covered(const Screen& screen, const Element& button) {
  const auto& order = screen.all();
  auto at = std::find(order.begin(), order.end(), &button);
  if (at == order.end()) return true;
  const int x = button.absLeft() + button.width / 2, y = button.absTop() + button.height / 2;
  for (auto it = at + 1; it != order.end(); ++it) {
    const Element& e = **it;
    if (e.kind != ElementKind::Frame || e.width <= 0 || e.height <= 0 || !e.shown() || isAncestor(&e, button)) continue;
    if (x >= e.absLeft() && x < e.absLeft() + e.width && y >= e.absTop() && y < e.absTop() + e.height) return true;
  }
  return false;
}

}  // namespace

Element* PressableFocus(Screen& screen) {
  Element* f = screen.focus;
  if (f == nullptr || f->kind != ElementKind::Button || !f->shown() || !enabledWithPanels(*f)) return nullptr;
  return covered(screen, *f) ? nullptr : f;
}

bool PressFocusedButton(Game& game, int keyCode) {
  if (keyCode != vk::kEnter && keyCode != vk::kSpace) return false;
  Element* button = PressableFocus(game.screen);
  if (button == nullptr) return false;
  game.events.click(game, button->name);
  return true;
}

}  // namespace tq
