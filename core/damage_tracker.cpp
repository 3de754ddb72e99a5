/*
 * Works out which scene rectangles must be repainted by keeping a snapshot of every element in the
 * screen's order (shown, focused, clipped area, look) and of the map's pictures and fog. Each
 * changes call compares the current screen against that snapshot, then overwrites it.
 */
#include "core/damage_tracker.h"

#include "core/game.h"

namespace tq {

namespace {

// Everything a shell reads when it draws an element (its name, tag, tool tip and drag switch
// change nothing on screen).
bool SameLook(const Element& a, const Element& b) {
  return a.kind == b.kind && a.enabled == b.enabled && a.caption == b.caption && a.fore == b.fore && a.back == b.back &&
         a.sunken == b.sunken && a.border == b.border && a.transparent == b.transparent && a.picture == b.picture &&
         a.items == b.items && a.selected == b.selected && a.text == b.text && a.value == b.value &&
         a.minimum == b.minimum && a.maximum == b.maximum && a.checked == b.checked && a.fontSize == b.fontSize &&
         a.bold == b.bold && a.mono == b.mono && a.wordWrap == b.wordWrap && a.align == b.align && a.fill == b.fill &&
         a.borderColor == b.borderColor && a.flashing == b.flashing;
}

}  // namespace

TwipsRect MapCellRect(int cell) {
  // Column is cell % kMapColumns and row is cell / kMapColumns, each times kCellTwips; the integer
  // arithmetic runs before the conversion to double.
  return TwipsRect{double(cell % kMapColumns * kCellTwips), double(cell / kMapColumns * kCellTwips), 375, 375};
}

std::vector<TwipsRect> DamageTracker::changes(const Game& game, const PictureSizes& sizes) {
  std::vector<TwipsRect> out;
  const auto& all = game.screen.all();
  // A changed element count leaves seen_'s indices out of step, and loading or unloading the map
  // changes the map layer, so either case repaints the whole scene as the first call does.
  const bool everything = !known_ || seen_.size() != all.size() || mapLoaded_ != game.session.mapLoaded;
  if (everything) {
    out.push_back(kSceneTwips);
    seen_.assign(all.size(), Seen{});
  }
  for (size_t i = 0; i < all.size(); ++i) {
    const Element& e = *all[i];
    Seen& s = seen_[i];
    // Form1 is never treated as shown, so it adds no rectangle of its own.
    const bool shown = e.shown() && &e != &game.screen.Form1;
    const bool focused = game.screen.focus == &e;
    const TwipsRect area = shown ? DrawnArea(e, sizes) & VisibleArea(e) : TwipsRect{};
    if (!everything && shown == s.shown && focused == s.focused && area == s.area && (!shown || SameLook(e, s.look)))
      continue;
    // Both the old and the new place are dirty, since the element may have moved or vanished; on a
    // full repaint only the snapshot is updated.
    if (!everything) {
      if (s.shown && !s.area.empty()) out.push_back(s.area);
      if (shown && !area.empty()) out.push_back(area);
    }
    s.shown = shown;
    s.focused = focused;
    s.area = area;
    // The look is copied only while shown, because a hidden element's look is never compared.
    if (shown) s.look = e;
  }
  const MapGrid& m = game.state.map;
  if (game.session.mapLoaded && !everything) {
    for (int c = 0; c < kMapCells; ++c)
      if (m.picture[c] != picture_[c] || m.fog[c] != fog_[c]) out.push_back(MapCellRect(c));
  }
  picture_ = m.picture;
  fog_ = m.fog;
  mapLoaded_ = game.session.mapLoaded;
  known_ = true;
  return out;
}

}  // namespace tq
