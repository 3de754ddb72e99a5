#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tq {

/// A colour as (red, green, blue), 0..255 each.
struct Rgb {
  uint8_t r = 0, g = 0, b = 0;  ///< red, green and blue
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// What kind of control an element of the window is; the front end draws each kind its way.
enum class ElementKind {
  Frame,        ///< a panel holding other elements, or a hidden store of pictures
  Label,        ///< a caption; the fight's letter cells are labels too
  Image,        ///< a picture by key
  Shape,        ///< a filled rectangle: bars, shades, switch indicators
  Button,       ///< a push button
  TextBox,      ///< a one-line text entry (the hero's name)
  ListBox,      ///< a list of rows, one selectable
  Option,       ///< an option button, one of a group checked
  ScrollBar,    ///< a horizontal slider with a value
  ProgressBar,  ///< a bar filled to its value
  Browser,      ///< plays an animation (the intro's)
  Chart         ///< the coach's chart of the last fights: the window draws it from the coach's model
};

/// How a shape is filled.
enum class FillStyle { Solid, Transparent, DiagonalHatch };

/// Horizontal placement of a caption inside its element.
enum class Align { Left, Center, Right };

/// One element of the window, as the game reads and writes it. Positions in twips, relative to
/// the element's panel (or to the window for elements that lie on it directly).
struct Element {
  std::string name;                       ///< full name, "Label20(3)" or "Label7"
  ElementKind kind = ElementKind::Label;  ///< what control it is
  const Element* parent = nullptr;        ///< the panel it lies on; nullptr = the window

  bool visible = true;                           ///< visible itself; shown() also asks its panels
  bool enabled = true;                           ///< reachable by the player; the input door refuses a disabled element
  int left = 0, top = 0, width = 0, height = 0;  ///< place and size in twips, relative to the panel
  std::string caption;                           ///< the text a label, button, option or frame shows
  Rgb fore{0, 0, 0};                             ///< text colour (a shape's outline)
  Rgb back{192, 192, 192};                       ///< background colour (a shape's fill)
  bool sunken = false;                           ///< 3D (sunken) appearance; flat otherwise
  bool border = false;                           ///< a single-line border
  bool transparent = false;                      ///< no background drawn (labels over pictures)
  std::string picture;                           ///< picture key, such as "tile/11" or "enemy/3"; empty = none
  std::string tag;                               ///< a value the game keeps on the element, never shown
  std::string toolTip;                           ///< text shown while the pointer rests on it
  std::vector<std::string> items;                ///< list boxes
  int selected = -1;                             ///< list boxes: selected row, -1 none
  std::string text;                              ///< text entries
  int value = 0;                                 ///< scroll bars, progress bars
  int minimum = 0, maximum = 100, largeChange = 1;  ///< scroll bars: range and the step of a click beside the thumb
  bool checked = false;                             ///< option buttons
  bool draggable = false;                           ///< can be dragged onto another element (point tokens)

  // Looks.
  int fontSize = 9;                   ///< points at 1x
  bool bold = false;                  ///< bold caption
  bool mono = false;                  ///< the monospace face of the letter cells
  bool wordWrap = false;              ///< the caption breaks into lines at the element's width
  Align align = Align::Left;          ///< where the caption sits across the element
  FillStyle fill = FillStyle::Solid;  ///< shapes: how the inside is filled
  Rgb borderColor{0, 0, 0};           ///< colour of the single-line border
  bool flashing = false;              ///< a panel's frame lit for a moment: it holds the hero and refused a key

  /// The height of a list box's row in twips: a line of its font with its leading.
  double rowHeight() const { return fontSize * 20.0 * 1.35; }
  /// Absolute left/top in the window: own position plus every enclosing panel's.
  int absLeft() const { return left + (parent ? parent->absLeft() : 0); }
  /// Absolute top in the window.
  int absTop() const { return top + (parent ? parent->absTop() : 0); }
  /// Shown on screen: itself and every enclosing panel visible.
  bool shown() const { return visible && (parent == nullptr || parent->shown()); }

  /// Makes it visible.
  void show() { visible = true; }
  /// Makes it invisible.
  void hide() { visible = false; }
  /// Moves it to (l, t) within its panel, keeping its size.
  void move(int l, int t) {
    left = l;
    top = t;
  }
  /// Moves it and gives it the size w x h.
  void move(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
  }
};

}  // namespace tq
