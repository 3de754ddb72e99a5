/*
 * Turns screen elements into PaintItems, so a shell only turns them into pixels. PaintList walks
 * the screen's elements and skips the form, the dragged element and any element not shown. For
 * each remaining element, PaintItemOf fills in its absolute rect, a clip narrowed by its sized
 * ancestors, the drawn area within that clip, and the font. It then adds the parts of its kind,
 * some inline and some through the Describe helpers. The TwipsRect intersection first puts
 * negative sizes in order, so rectangles that reach left or up clip correctly.
 */
#include "core/paint_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/screen.h"

namespace tq {

namespace {

// The edges of a rectangle along one axis, left to right whatever the sign of its size.
std::pair<double, double> Span(double start, double size) {
  // Start 100 with size -40 gives (60, 100).
  return size < 0 ? std::pair{start + size, start} : std::pair{start, start + size};
}

PaintFont FontOf(const Element& e) {
  // Points become twips at 20 each: fontSize 10 gives 200, and a size that rounds to 0 still gives
  // 1.
  return {e.mono ? "Liberation Mono" : "DejaVu Sans", std::max(1, static_cast<int>(std::lround(e.fontSize * 20.0))),
          e.bold};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

void DescribeLabel(const Element& e, PaintItem& it) {
  // A sunken bordered cell (a typed letter in a fight) is pressed in: a shaded face and a double
  // bevel, so the player's progress shows at a glance.
  const bool pressed = e.sunken && e.border;
  // A transparent label keeps Fill::None, so its pressed shade is never applied.
  if (!e.transparent) {
    it.fill = Fill::Solid;
    it.fillColor = e.back;
    if (pressed) it.shadePercent = 135;
  }
  // Pressed wins over plain sunken, and only a bordered label that is not sunken gets the
  // one-pixel black outline.
  if (pressed)
    it.bevel = Bevel::Pressed;
  else if (e.sunken)
    it.bevel = Bevel::Sunken;
  else if (e.border)
    it.outline = Outline{it.rect, kBlack, 0, false};
  // Proportional text is inset 30 twips on each side, and wordWrap sets both top placement and
  // wrapping.
  PaintText t{e.caption, it.rect.adjusted(e.mono ? 0 : 30, 0, e.mono ? 0 : -30, 0), e.align, e.wordWrap, e.wordWrap,
              e.fore};
  // The letter cells centre their one letter both ways.
  if (e.mono) t = PaintText{e.caption, it.rect, Align::Center, false, false, e.fore};
  it.caption = t;
}

void DescribeList(const Element& e, PaintItem& it) {
  it.fill = Fill::Solid;
  it.fillColor = e.enabled ? kWhite : Rgb{236, 236, 236};
  it.bevel = Bevel::Sunken;
  const TwipsRect& r = it.rect;
  const double rowH = e.rowHeight();
  for (size_t i = 0; i < e.items.size(); ++i) {
    // Rows start 30 twips inside the edge: with rowHeight 240, row 2 starts at top + 510.
    const TwipsRect row{r.left + 30, r.top + 30 + i * rowH, r.width - 60, rowH};
    // Items after the first row that would overflow are not drawn at all.
    if (row.bottom() > r.bottom()) break;  // only whole rows show
    // A selected value of -1, or one past the items, matches no row.
    const bool selected = static_cast<int>(i) == e.selected;
    ListRow out{row, std::nullopt, PaintText{e.items[i], row.adjusted(30, 0, 0, 0), Align::Left, false, false, kBlack}};
    if (selected) {
      out.highlight = Rgb{0, 0, 128};
      out.text.color = kWhite;
    }
    it.rows.push_back(std::move(out));
  }
}

void DescribeScrollBar(const Element& e, PaintItem& it) {
  const TwipsRect& r = it.rect;
  it.fill = Fill::Solid;
  it.fillColor = e.enabled ? Rgb{220, 220, 220} : Rgb{236, 236, 236};
  it.bevel = Bevel::Sunken;
  // The span is at least 1, so an equal minimum and maximum never divide by zero.
  const double span = std::max(1, e.maximum - e.minimum);
  // The thumb is an eighth of the bar but never narrower than 150 twips.
  const double thumbW = std::max(150.0, r.width / 8);
  // Width 1600, thumb 200, range 0..10 and value 5 put the thumb at left + 700.
  const double x = r.left + (r.width - thumbW) * (e.value - e.minimum) / span;
  it.thumb = PaintBox{{x, r.top, thumbW, r.height}, e.enabled ? Rgb{192, 192, 192} : Rgb{224, 224, 224}, Bevel::Raised};
}

}  // namespace

TwipsRect TwipsRect::operator&(const TwipsRect& o) const {
  const auto [l1, r1] = Span(left, width);
  const auto [l2, r2] = Span(o.left, o.width);
  const auto [t1, b1] = Span(top, height);
  const auto [t2, b2] = Span(o.top, o.height);
  // A side of zero size on either rectangle yields the default empty rectangle at 0,0.
  if (l1 == r1 || l2 == r2 || t1 == b1 || t2 == b2) return {};
  // Edges that only touch give no overlap: spans 0..100 and 100..200 are empty.
  if (l1 >= r2 || l2 >= r1 || t1 >= b2 || t2 >= b1) return {};
  const double l = std::max(l1, l2), t = std::max(t1, t2);
  // The result always has a positive width and height.
  return {l, t, std::min(r1, r2) - l, std::min(b1, b2) - t};
}

bool TwipsRect::intersects(const TwipsRect& o) const { return !(*this & o).empty(); }

TwipsRect ScenePlace(const Element& e) {
  return {double(e.absLeft()), double(e.absTop()), double(e.width), double(e.height)};
}

TwipsRect VisibleArea(const Element& e, const TwipsRect& scene) {
  TwipsRect area = scene;
  // Each positively sized ancestor narrows the area in turn. Once the area is empty it stays
  // empty, since the empty rectangle has zero size.
  for (const Element* p = e.parent; p != nullptr; p = p->parent)
    if (p->width > 0 && p->height > 0) area = area & ScenePlace(*p);
  return area;
}

TwipsRect DrawnArea(const Element& e, const PictureSizes& sizes) {
  TwipsRect r = ScenePlace(e);
  // Only an unsized Image with a picture key takes its picture's size. A 40 x 20 picture covers
  // 600 x 300 twips at the element's own place.
  if (e.kind == ElementKind::Image && (e.width <= 0 || e.height <= 0) && !e.picture.empty()) {
    const PictureSize s = sizes(e.picture);
    r.width = s.width * kTwipsPerPixel;
    r.height = s.height * kTwipsPerPixel;
  }
  return r;
}

PaintItem PaintItemOf(const Element& e, bool focused, const PictureSizes& sizes) {
  PaintItem it;
  it.element = &e;
  it.kind = e.kind;
  it.rect = ScenePlace(e);
  it.clip = VisibleArea(e);
  // The area is empty when the drawn area lies wholly outside the clip.
  it.area = DrawnArea(e, sizes) & it.clip;
  it.font = FontOf(e);
  const TwipsRect& r = it.rect;
  // The flash frame is inset 30 twips, drawn with a 60-twip pen, and goes over the content.
  if (e.flashing) it.flash = Outline{r.adjusted(30, 30, -30, -30), kFlashColor, 60};
  switch (e.kind) {
    case ElementKind::Frame:
      if (!e.transparent) {
        it.fill = Fill::Solid;
        it.fillColor = e.back;
      }
      if (e.border) {
        // The border runs 7 twips inside the edge with a 15-twip pen. A frame caption is placed
        // only when there is a border.
        it.outline = Outline{r.adjusted(7, 7, -7, -7), e.borderColor, 15, false};
        if (!e.caption.empty())
          it.caption = PaintText{e.caption, r.adjusted(90, 0, 0, 0), Align::Left, true, false, e.fore};
      }
      break;
    case ElementKind::Label:
      DescribeLabel(e, it);
      break;
    case ElementKind::Image:
      it.picture = e.picture;
      it.pictureRect = DrawnArea(e, sizes);
      if (e.sunken) it.bevel = Bevel::Sunken;
      break;
    case ElementKind::Shape:
      if (e.width <= 0 || e.height <= 0) break;  // an empty bar draws nothing, not even its edge
      if (e.fill == FillStyle::Solid) {
        it.fill = Fill::Solid;
        it.fillColor = e.back;
      } else if (e.fill == FillStyle::DiagonalHatch) {
        it.fill = Fill::Hatch;
        it.fillColor = e.borderColor;
      }
      it.outline = Outline{r, e.borderColor, 15, false};
      break;
    case ElementKind::Button:
      it.fill = Fill::Solid;
      it.fillColor = e.back;
      it.bevel = Bevel::Raised;
      // The dotted focus mark is inset 45 twips.
      if (focused) it.focus = Outline{r.adjusted(45, 45, -45, -45), kBlack, 0, true};
      // A disabled button's caption is greyed out.
      it.caption = PaintText{e.caption, r, Align::Center, false, true, e.enabled ? e.fore : Rgb{150, 150, 150}};
      break;
    case ElementKind::TextBox:
      it.fill = Fill::Solid;
      it.fillColor = kWhite;
      it.bevel = Bevel::Sunken;
      break;  // the shell's own entry draws the text
    case ElementKind::ListBox:
      DescribeList(e, it);
      break;
    case ElementKind::Option: {
      if (!e.transparent) {
        it.fill = Fill::Solid;
        it.fillColor = e.back;
      }
      // The 180-twip ring is centred down the element and sits 30 twips in. A checked centre is 80
      // twips across, and the caption starts 270 twips in.
      const TwipsRect ring{r.left + 30, r.top + r.height / 2 - 90, 180, 180};
      it.dot = OptionDot{ring, e.checked, ring.adjusted(50, 50, -50, -50)};
      it.caption = PaintText{e.caption, r.adjusted(270, 0, 0, 0), Align::Left, false, false, e.fore};
      break;
    }
    case ElementKind::ScrollBar:
      DescribeScrollBar(e, it);
      break;
    case ElementKind::ProgressBar: {
      it.fill = Fill::Solid;
      it.fillColor = kWhite;
      it.bevel = Bevel::Sunken;
      TwipsRect fill = r.adjusted(30, 30, -30, -30);
      // The value is clamped to 0..100: an inner width of 1000 with value 25 fills 250, and value
      // 150 fills all 1000.
      fill.width = fill.width * std::clamp(e.value, 0, 100) / 100.0;
      it.bar = PaintBox{fill, Rgb{0, 0, 160}, Bevel::None};
      break;
    }
    case ElementKind::Chart:    // drawn by the shell from the coach's model
    case ElementKind::Browser:  // the intro's moving picture, the shell's own
      break;
  }
  return it;
}

std::vector<PaintItem> PaintList(const Screen& screen, const PictureSizes& sizes, const Element* skip) {
  std::vector<PaintItem> out;
  for (const Element* e : screen.all()) {
    // Focus is matched by pointer, so only the element that is screen.focus gets a focus mark.
    if (e == &screen.Form1 || e == skip || !e->shown()) continue;
    out.push_back(PaintItemOf(*e, screen.focus == e, sizes));
  }
  return out;
}

}  // namespace tq
