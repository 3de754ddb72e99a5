#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/element.h"

namespace tq {

struct Screen;

/// A rectangle of the scene in twips, with the edge rules every shell shares: an intersection of
/// rectangles that merely touch, or of one without area, is empty.
struct TwipsRect {
  double left = 0;    ///< left edge
  double top = 0;     ///< top edge
  double width = 0;   ///< width (a negative one reaches left of `left`)
  double height = 0;  ///< height (a negative one reaches above `top`)

  /// No area: a zero or negative width or height.
  bool empty() const { return width <= 0 || height <= 0; }
  /// Right edge.
  double right() const { return left + width; }
  /// Bottom edge.
  double bottom() const { return top + height; }
  /// The common part of both rectangles; an empty rectangle at 0,0 when they share no area.
  TwipsRect operator&(const TwipsRect& o) const;
  /// Whether both rectangles share some area.
  bool intersects(const TwipsRect& o) const;
  /// The rectangle with each edge moved by the amounts given (positive: right and down).
  TwipsRect adjusted(double dl, double dt, double dr, double db) const {
    return {left + dl, top + dt, width + dr - dl, height + db - dt};
  }
  /// Exactly the same rectangle.
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

/// The scene every shell draws, in twips: the window's logical client area.
inline constexpr TwipsRect kSceneTwips{0, 0, 11900, 8650};
/// Twips per picture pixel at 1x: a picture without a size of its own covers its pixels times this.
inline constexpr double kTwipsPerPixel = 15;

/// The size of a picture in its own pixels; 0 x 0 when there is no such picture.
struct PictureSize {
  int width = 0;   ///< pixels across
  int height = 0;  ///< pixels down
};

/// The shell's answer to "how big is this picture": the core knows pictures by key only.
using PictureSizes = std::function<PictureSize(const std::string& key)>;

/// The 3D edge drawn one pixel wide around a rectangle.
enum class Bevel {
  None,     ///< no edge
  Raised,   ///< light top-left, dark bottom-right (buttons, the scroll thumb)
  Sunken,   ///< dark top-left, light bottom-right (entries, lists, bars)
  Pressed,  ///< sunken twice, the inner edge 15 twips in (a typed letter cell)
};
/// The light side of a bevel.
inline constexpr Rgb kBevelLight{255, 255, 255};
/// The dark side of a bevel.
inline constexpr Rgb kBevelDark{96, 96, 96};

/// How an area is filled.
enum class Fill {
  None,   ///< not at all: what lies below shows
  Solid,  ///< in one colour
  Hatch,  ///< with thin diagonal lines (top-left to bottom-right) on what lies below
};

/// The font text is drawn in.
struct PaintFont {
  std::string family;  ///< "Liberation Mono" for the letter cells, "DejaVu Sans" otherwise
  int sizeTwips = 1;   ///< pixel size in twips (points x 20), at least 1
  bool bold = false;   ///< bold weight
};

/// A piece of text and where it goes.
struct PaintText {
  std::string text;           ///< UTF-8
  TwipsRect rect;             ///< the box it is placed in
  Align align = Align::Left;  ///< across the box
  bool top = false;           ///< against the box's top; centred down the box otherwise
  bool wrap = false;          ///< broken into lines at word ends to fit the box's width
  Rgb color{0, 0, 0};         ///< ink
};

/// A line drawn around a rectangle.
struct Outline {
  TwipsRect rect;       ///< the line runs along this rectangle's edges
  Rgb color{0, 0, 0};   ///< ink
  int penTwips = 0;     ///< width in twips; 0 = one device pixel
  bool dotted = false;  ///< dotted (the focus mark) rather than solid
};

/// A row of a list box.
struct ListRow {
  TwipsRect rect;                ///< the row's band
  std::optional<Rgb> highlight;  ///< the band's fill when the row is the selected one
  PaintText text;                ///< the row's item
};

/// An option button's round mark.
struct OptionDot {
  TwipsRect ring;            ///< the disc with its ring
  bool checked = false;      ///< whether the centre is drawn
  TwipsRect centre;          ///< the centre of a checked option
  Rgb face{255, 255, 255};   ///< the disc's fill
  Rgb edge{64, 64, 64};      ///< the ring, one device pixel wide
  Rgb centreColor{0, 0, 0};  ///< the centre's fill
};

/// A plain filled rectangle with an optional bevel (the scroll thumb, the progress bar's fill).
struct PaintBox {
  TwipsRect rect;             ///< where
  Rgb color{0, 0, 0};         ///< fill
  Bevel bevel = Bevel::None;  ///< its edge
};

/// One element as it is drawn, everything decided: a shell only turns it into pixels, in this
/// order: background, picture, bevel, outline, focus mark, dot, rows, thumb, bar fill, caption.
struct PaintItem {
  const Element* element = nullptr;       ///< what it shows (the chart reads its data through it)
  ElementKind kind = ElementKind::Label;  ///< the element's kind
  TwipsRect rect;                         ///< the element's place, absolute
  TwipsRect clip;                         ///< the part of the scene it may be seen in (its panels clip it)
  TwipsRect area;                         ///< what it covers when drawn, within `clip` (empty: nothing shows)
  Fill fill = Fill::None;                 ///< background of `rect`
  Rgb fillColor{0, 0, 0};                 ///< its colour (the lines' colour when hatched)
  int shadePercent = 100;                 ///< the fill darkened by this factor in HSV value (135: a pressed cell)
  std::string picture;                    ///< picture key drawn into `pictureRect`; empty = none
  TwipsRect pictureRect;                  ///< where the picture goes (its own size when the element has none)
  Bevel bevel = Bevel::None;              ///< edge of `rect`
  std::optional<Outline> outline;         ///< a border line
  std::optional<Outline> focus;           ///< the focus mark of the focused button
  std::optional<OptionDot> dot;           ///< option buttons
  std::vector<ListRow> rows;              ///< list boxes: the rows that fit, top to bottom
  std::optional<PaintBox> thumb;          ///< scroll bars
  std::optional<PaintBox> bar;            ///< progress bars: the filled part
  std::optional<PaintText> caption;       ///< the element's text
  PaintFont font;                         ///< the font of its caption and rows
  std::optional<Outline> flash;           ///< the lit frame of a panel that holds the hero, drawn over its content
};

/// The colour of a flashing panel's frame.
inline constexpr Rgb kFlashColor{255, 214, 64};

/// Where `e` stands in the scene: its absolute place and its size.
TwipsRect ScenePlace(const Element& e);
/// The part of the scene (in twips) where an element can be seen: a panel clips what lies on it, as
/// a frame does, so text scrolling past a panel's edge (the credits) or a shrinking panel's content
/// (the intro) stays inside. Unsized panels do not clip.
TwipsRect VisibleArea(const Element& e, const TwipsRect& scene = kSceneTwips);

/// The scene rectangle an element covers when drawn (a picture without a size covers its own).
TwipsRect DrawnArea(const Element& e, const PictureSizes& sizes);

/// How element `e` is drawn; `focused` when it holds the keyboard focus.
PaintItem PaintItemOf(const Element& e, bool focused, const PictureSizes& sizes);

/// Every element of the screen that shows, in paint order, each as it is drawn; `skip` (the token
/// being dragged, drawn at the pointer by the shell) is left out.
std::vector<PaintItem> PaintList(const Screen& screen, const PictureSizes& sizes, const Element* skip = nullptr);

}  // namespace tq
