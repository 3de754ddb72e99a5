#pragma once

#include <optional>
#include <span>

#include "core/element.h"

namespace tq {

struct Screen;
class TextCatalogue;

/// One row of a layout table: the look an element has when the window first opens. A field left
/// empty leaves that property as the element has it. Rows are written with designated
/// initialisers, in the order of the fields below:
///
///   {.element = "Label43", .like = &kSwitchCaption, .left = 8040, .top = 8160, .caption = "Dźwięki"}
struct ElementStyle {
  const char* element = nullptr;                   ///< full element name ("Label20(3)"); none in a shared style
  const ElementStyle* like = nullptr;              ///< a shared style applied before this row's own fields
  std::optional<int> left = std::nullopt;          ///< twips from the panel's left edge
  std::optional<int> top = std::nullopt;           ///< twips from the panel's top edge
  std::optional<int> width = std::nullopt;         ///< twips
  std::optional<int> height = std::nullopt;        ///< twips
  const char* caption = nullptr;                   ///< a fixed caption
  const char* captionKey = nullptr;                ///< a caption from the text catalogue, by key
  std::optional<int> fontSize = std::nullopt;      ///< points at 1x
  std::optional<bool> bold = std::nullopt;         ///< bold face
  std::optional<bool> mono = std::nullopt;         ///< the monospace face of the letter cells
  std::optional<bool> wordWrap = std::nullopt;     ///< caption wrapped to the width
  std::optional<Align> align = std::nullopt;       ///< caption placement
  std::optional<Rgb> fore = std::nullopt;          ///< text colour
  std::optional<Rgb> back = std::nullopt;          ///< background colour
  std::optional<bool> transparent = std::nullopt;  ///< no background drawn
  std::optional<bool> border = std::nullopt;       ///< a single-line border
  std::optional<Rgb> borderColor = std::nullopt;   ///< colour of the border (and of a shape's outline)
  std::optional<bool> sunken = std::nullopt;       ///< 3D sunken look
  std::optional<FillStyle> fill = std::nullopt;    ///< shapes: how they are filled
  const char* picture = nullptr;                   ///< picture key
  const char* toolTip = nullptr;                   ///< tool tip
  std::optional<bool> draggable = std::nullopt;    ///< can be dragged onto another element
  std::optional<bool> checked = std::nullopt;      ///< option buttons
  std::optional<int> minimum = std::nullopt;       ///< scroll bars: lowest value
  std::optional<int> maximum = std::nullopt;       ///< scroll bars: highest value
  std::optional<int> largeChange = std::nullopt;   ///< scroll bars: step of a click beside the thumb
  std::optional<int> value = std::nullopt;         ///< scroll and progress bars
  std::optional<bool> enabled = std::nullopt;      ///< takes input
  std::optional<bool> visible = std::nullopt;      ///< shown when its panel is
};

/// Sets the properties each row names on its element (a shared style first, then the row's own),
/// row by row. A row naming no element of `screen` is a programming error and throws.
void ApplyLayout(Screen& screen, const TextCatalogue& texts, std::span<const ElementStyle> rows);

/// Sets the properties `style` names (its shared style first) on `e`.
void ApplyStyle(Element& e, const TextCatalogue& texts, const ElementStyle& style);

}  // namespace tq
