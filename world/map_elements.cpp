#include "world/map_elements.h"

#include "core/screen.h"
#include "world/tile_codes.h"

namespace tq {

namespace {
// A tile picture is drawn a little larger than its cell, so that neighbours overlap and no seam
// shows at any window size; the cover is drawn the same.
constexpr int kDrawnTwips = 375;
}  // namespace

std::optional<Element> MapElement(const MapGrid& map, const std::string& name) {
  const auto [base, cell] = SplitElementName(name);
  const bool tile = base == "Image1", cover = base == "Label5";
  if ((!tile && !cover) || cell < 0 || cell >= kMapCells) return std::nullopt;
  Element e;
  e.name = name;
  e.move(cell % kMapColumns * kCellTwips, cell / kMapColumns * kCellTwips, kDrawnTwips, kDrawnTwips);
  if (tile) {
    e.kind = ElementKind::Image;
    e.picture = TilePictureKey(map.picture[cell]);
    e.tag = std::to_string(map.code[cell]);
  } else {
    e.kind = ElementKind::Label;
    e.back = {0, 0, 0};
    e.visible = map.fog[cell];
  }
  return e;
}

}  // namespace tq
