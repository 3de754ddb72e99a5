/*
 * Copies layout table rows onto screen elements. The set helpers write a property only when the
 * row gives a value, so an empty optional or null pointer keeps what the element already has.
 * ApplyStyle applies a row's shared style first, recursively, then the row's own fields, so the
 * row overrides its style.
 */
#include "core/layout.h"

#include <stdexcept>
#include <string>

#include "core/screen.h"
#include "core/text_catalogue.h"

namespace tq {

namespace {

// An empty optional leaves the element's property untouched.
template <typename T>
void set(T& property, const std::optional<T>& v) {
  if (v) property = *v;
}

void set(std::string& property, const char* v) {
  if (v != nullptr) property = v;
}

}  // namespace

void ApplyStyle(Element& e, const TextCatalogue& texts, const ElementStyle& style) {
  // The like chain is applied from its end first: with .like = &kSwitchCaption and .left = 8040,
  // the style's left is set, then replaced by 8040.
  if (style.like != nullptr) ApplyStyle(e, texts, *style.like);
  set(e.left, style.left);
  set(e.top, style.top);
  set(e.width, style.width);
  set(e.height, style.height);
  set(e.caption, style.caption);
  // Runs after the fixed caption, so when a row gives both, the catalogue text wins.
  if (style.captionKey != nullptr) e.caption = texts.get(style.captionKey);
  set(e.fontSize, style.fontSize);
  set(e.bold, style.bold);
  set(e.mono, style.mono);
  set(e.wordWrap, style.wordWrap);
  set(e.align, style.align);
  set(e.fore, style.fore);
  set(e.back, style.back);
  set(e.transparent, style.transparent);
  set(e.border, style.border);
  set(e.borderColor, style.borderColor);
  set(e.sunken, style.sunken);
  set(e.fill, style.fill);
  set(e.picture, style.picture);
  set(e.toolTip, style.toolTip);
  set(e.draggable, style.draggable);
  set(e.checked, style.checked);
  set(e.minimum, style.minimum);
  set(e.maximum, style.maximum);
  set(e.largeChange, style.largeChange);
  set(e.value, style.value);
  set(e.enabled, style.enabled);
  set(e.visible, style.visible);
}

void ApplyLayout(Screen& screen, const TextCatalogue& texts, std::span<const ElementStyle> rows) {
  for (const ElementStyle& row : rows) {
    Element* e = row.element != nullptr ? screen.find(row.element) : nullptr;
    // A row with a null element name fails here too; the message then shows "(none)".
    if (e == nullptr)
      throw std::logic_error(std::string("layout row for no element: ") + (row.element ? row.element : "(none)"));
    // Rows apply in table order, so a later row for the same element overrides an earlier one.
    ApplyStyle(*e, texts, row);
  }
}

}  // namespace tq
