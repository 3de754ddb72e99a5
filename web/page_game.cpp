/*
 * Wraps a Game for the web page: it builds the game on the page's media (or on a silent one timed
 * by game time), turns pointer and wheel input at scene points into door calls, and sends what to
 * repaint as JSON. Hit tests take the topmost shown element under the point and skip the form and
 * the dragged token. A drag starts in press and ends only in release; in between, move just
 * records the pointer and paint draws a copy of the token there. Picture sizes come from PNG
 * headers, read once per key.
 */
#include "web/page_game.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "core/input_door.h"
#include "core/startup.h"
#include "core/text_catalogue.h"
#include "save/save_file.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

using Json = nlohmann::json;

// Rectangles leave as [left, top, width, height] arrays and colours as [r, g, b], the positional
// shapes the page reads.
Json Box(const TwipsRect& r) { return Json::array({r.left, r.top, r.width, r.height}); }
Json Colour(const Rgb& c) { return Json::array({c.r, c.g, c.b}); }

Json TextOf(const PaintText& t) {
  return {{"s", t.text}, {"r", Box(t.rect)}, {"a", static_cast<int>(t.align)},
          {"t", t.top},  {"w", t.wrap},      {"c", Colour(t.color)}};
}

Json OutlineOf(const Outline& o) {
  return {{"r", Box(o.rect)}, {"c", Colour(o.color)}, {"w", o.penTwips}, {"d", o.dotted}};
}

Json PaintBoxOf(const PaintBox& b) {
  return {{"r", Box(b.rect)}, {"c", Colour(b.color)}, {"b", static_cast<int>(b.bevel)}};
}

// One paint item with only the parts it has: the page draws them in the window's order.
Json ItemOf(const PaintItem& it, const Game& game) {
  // Kind, rect and clip are always present; every other key is written only when the item has that
  // part, so a missing key means the part is absent.
  Json j{{"k", static_cast<int>(it.kind)}, {"r", Box(it.rect)}, {"c", Box(it.clip)}};
  if (it.fill != Fill::None) {
    j["f"] = static_cast<int>(it.fill);
    j["fc"] = Colour(it.fillColor);
    // Shade is left out at 100, so a missing "sh" means full shade.
    if (it.shadePercent != 100) j["sh"] = it.shadePercent;
  }
  if (!it.picture.empty()) {
    j["p"] = it.picture;
    j["pr"] = Box(it.pictureRect);
  }
  if (it.bevel != Bevel::None) j["b"] = static_cast<int>(it.bevel);
  if (it.outline) j["o"] = OutlineOf(*it.outline);
  if (it.focus) j["fo"] = OutlineOf(*it.focus);
  if (it.dot) {
    j["dot"] = {{"ring", Box(it.dot->ring)},    {"ck", it.dot->checked},        {"ce", Box(it.dot->centre)},
                {"face", Colour(it.dot->face)}, {"edge", Colour(it.dot->edge)}, {"cc", Colour(it.dot->centreColor)}};
  }
  if (!it.rows.empty()) {
    Json rows = Json::array();
    for (const ListRow& row : it.rows) {
      Json r{{"r", Box(row.rect)}, {"t", TextOf(row.text)}};
      if (row.highlight) r["h"] = Colour(*row.highlight);
      rows.push_back(std::move(r));
    }
    j["rows"] = std::move(rows);
  }
  if (it.thumb) j["th"] = PaintBoxOf(*it.thumb);
  if (it.bar) j["bar"] = PaintBoxOf(*it.bar);
  if (it.caption) j["cap"] = TextOf(*it.caption);
  // A font is sent only for list boxes, captioned items and charts.
  if (it.kind == ElementKind::ListBox || it.caption || it.kind == ElementKind::Chart)
    j["font"] = Json::array({it.font.family, it.font.sizeTwips, it.font.bold});
  if (it.flash) j["fl"] = OutlineOf(*it.flash);
  if (it.kind == ElementKind::Chart && it.element) {
    // The chart is drawn by the shell from the coach's model, as the window draws it.
    const Element& e = *it.element;
    Json fights = Json::array();
    // Each recent fight goes out as [wpm, accuracy], in the model's order.
    for (const FightPoint& f : CoachOf(game).model.recent) fights.push_back(Json::array({f.wpm, f.accuracy}));
    j["chart"] = {{"back", Colour(e.back)},
                  {"fore", Colour(e.fore)},
                  {"caption", e.caption},
                  {"value", e.value},
                  {"fights", std::move(fights)},
                  {"speed", game.texts.get("coach.chart.speed")},
                  {"accuracy", game.texts.get("coach.chart.accuracy")},
                  {"older", game.texts.get("coach.chart.older")},
                  {"latest", game.texts.get("coach.chart.latest")}};
  }
  return j;
}

// False for an empty damage list, so nothing is sent when nothing changed.
bool Touches(const std::vector<TwipsRect>& dirty, const TwipsRect& r) {
  return std::any_of(dirty.begin(), dirty.end(), [&r](const TwipsRect& d) { return d.intersects(r); });
}

}  // namespace

PageGame::PageGame(uint64_t seed, const GameFiles& files, std::unique_ptr<Media> media) : media_(std::move(media)) {
  std::string why;
  PrepareGameFolder(files.workDir, &why);
  // Without page media the game plays through silent_, whose clock reads game_'s timers; that
  // clock can only be set once game_ exists.
  game_ = std::make_unique<Game>(media_ ? *media_ : static_cast<Media&>(silent_), files);
  silent_.setClock([this] { return game_->timers.now(); });
  StartUp(*game_, seed);
  OpenHistory(*game_);
  // The suggested difficulty plays the fights ahead as the desktop's does, but a fight at a time
  // between frames (StepDifficultyPlan) rather than all at once.
  game_->simulator = std::make_shared<BotFightSimulator>(game_->files);
  PlanInSlices(*game_);
}

PictureSize PageGame::pictureSize(const std::string& key) {
  // Failures are cached too: a missing or short file keeps a default size and is never read again.
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  PictureSize size;
  // A PNG says its size in its first chunk: width and height, big-endian, from byte 16.
  std::ifstream in(game_->files.dataSubdir("pictures") / (key + ".png"), std::ios::binary);
  unsigned char head[24] = {};
  // A file shorter than 24 bytes fails this read and leaves the default size.
  if (in.read(reinterpret_cast<char*>(head), sizeof head)) {
    auto word = [&head](int at) {
      // For example, bytes 00 00 01 E0 at offset 16 give a width of 480.
      return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    size = {word(16), word(20)};
  }
  return sizes_[key] = size;
}

Element* PageGame::elementAt(double x, double y, bool forDrop) {
  const auto& all = game_->screen.all();
  // Elements are walked from last to first, so the later one, drawn on top, wins. The point must
  // lie both in the element's scene place and in its visible area.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Element* e = *it;
    if (e == &game_->screen.Form1 || !e->shown() || e == dragging_) continue;
    // For a drop, frames are skipped, so the element behind a frame is found instead.
    if (forDrop && e->kind == ElementKind::Frame) continue;
    const TwipsRect r = ScenePlace(*e);
    const TwipsRect v = VisibleArea(*e);
    auto inside = [x, y](const TwipsRect& b) { return x >= b.left && x < b.right() && y >= b.top && y < b.bottom(); };
    if (inside(r) && inside(v)) return e;
  }
  return nullptr;
}

namespace {

int ScrollValueAt(const Element& e, double x) {
  // Width is floored at 1 to avoid dividing by zero. With width 1000, range 0..10 and x 250 twips
  // in, frac is 0.25 and lround(2.5) gives 3. A point outside the bar is clamped to the range.
  const double frac = (x - e.absLeft()) / std::max(1, e.width);
  return std::clamp(e.minimum + static_cast<int>(std::lround(frac * (e.maximum - e.minimum))), e.minimum, e.maximum);
}

}  // namespace

InputOutcome PageGame::press(double x, double y) {
  Game& g = *game_;
  Element* e = elementAt(x, y);
  if (e && e->enabled && e->draggable) {
    const InputOutcome outcome = door::Grab(g, e->name);
    // The token follows the pointer only after the door accepts the grab.
    if (outcome == InputOutcome::Done) {
      dragging_ = e;
      dragX_ = x;
      dragY_ = y;
    }
    return outcome;
  }
  if (e && e->enabled && e->kind == ElementKind::ListBox) {
    // Rows start 30 twips below the list's top: with a row height of 240, a press 300 twips below
    // the top gives (300-30)/240 = row 1. A row past the items becomes a click on nothing.
    const int row = static_cast<int>((y - e->absTop() - 30) / e->rowHeight());
    const bool onRow = row >= 0 && row < static_cast<int>(e->items.size());
    return onRow ? door::SelectRow(g, e->name, row) : door::Click(g, "");
  }
  if (e && e->enabled && e->kind == ElementKind::ScrollBar) return door::Scroll(g, e->name, ScrollValueAt(*e, x));
  // An empty name stands for a press on nothing or on a disabled element.
  return door::Click(g, e && e->enabled ? e->name : std::string());
}

void PageGame::move(double x, double y, bool held) {
  // During a drag no door call is made; paint reads dragX_ and dragY_.
  if (dragging_) {
    dragX_ = x;
    dragY_ = y;
    return;
  }
  Element* e = elementAt(x, y);
  if (e && e->kind == ElementKind::ScrollBar && held && e->enabled) door::Scroll(*game_, e->name, ScrollValueAt(*e, x));
  // Over nothing, the move is reported on Form1.
  door::PointerMove(*game_, e ? e->name : "Form1");
}

void PageGame::release(double x, double y) {
  if (!dragging_) return;
  Element* source = dragging_;
  // dragging_ is cleared first, so elementAt no longer skips the source. The target != source
  // check then turns a drop onto itself into no call.
  dragging_ = nullptr;
  Element* target = elementAt(x, y, true);
  if (target && target != source) door::Drag(*game_, source->name, target->name);
}

void PageGame::wheel(double x, double y, int delta) {
  Element* e = elementAt(x, y);
  // A touchpad sends small steps: they add up to whole notches.
  wheelPartial_ += delta;
  const int notches = wheelPartial_ / 120;
  wheelPartial_ %= 120;
  if (!e || notches == 0) return;
  door::Wheel(*game_, e->name, notches);
}

std::string PageGame::paint(bool all, double margin) {
  Game& g = *game_;
  const PictureSizes sizes = [this](const std::string& key) { return pictureSize(key); };
  if (all) tracker_.forgetAll();
  std::vector<TwipsRect> dirty = tracker_.changes(g, sizes);
  // The dragged token follows the pointer: its old and new places are repainted.
  std::optional<TwipsRect> ghostArea;
  PaintItem ghostItem;
  if (dragging_) {
    // The copy has no parent, so left and top are absolute scene twips that centre the copy on the
    // pointer.
    Element ghost = *dragging_;
    ghost.parent = nullptr;
    ghost.left = static_cast<int>(dragX_ - dragging_->width / 2);
    ghost.top = static_cast<int>(dragY_ - dragging_->height / 2);
    ghostItem = PaintItemOf(ghost, false, sizes);
    ghostItem.element = nullptr;
    ghostArea = ghostItem.rect;
  }
  // The optionals are compared, so a ghost that appears, moves or vanishes repaints both its old
  // and its new place.
  if (dragShown_ != ghostArea) {
    if (dragShown_) dirty.push_back(*dragShown_);
    if (ghostArea) dirty.push_back(*ghostArea);
    dragShown_ = ghostArea;
  }
  for (TwipsRect& r : dirty) r = r.adjusted(-margin, -margin, margin, margin);
  Json out;
  Json damage = Json::array();
  for (const TwipsRect& r : dirty) damage.push_back(Box(r));
  out["damage"] = std::move(damage);
  // With no damage, only the empty damage list and the entry, intro and session state are sent.
  if (!dirty.empty()) {
    if (g.session.mapLoaded) {
      Json cells = Json::array();
      for (int cell = 0; cell < kMapCells; ++cell) {
        const TwipsRect r = MapCellRect(cell);
        if (!Touches(dirty, r)) continue;
        cells.push_back(
            Json::array({Box(r), g.state.map.fog[cell] ? std::string() : TilePictureKey(g.state.map.picture[cell])}));
      }
      out["cells"] = std::move(cells);
    } else {
      // Before any map: dusk over the king's land behind the start menu and the intro.
      out["backdrop"] = {{"p", "backdrop/title"},
                         {"r", Box(TwipsRect{0, 0, kMapColumns * kCellTwips, kMapRows * kCellTwips})}};
    }
    Json items = Json::array();
    for (const PaintItem& it : PaintList(g.screen, sizes, dragging_))
      if (Touches(dirty, it.area)) items.push_back(ItemOf(it, g));
    out["items"] = std::move(items);
    if (dragging_) out["drag"] = ItemOf(ghostItem, g);
  }
  // The name entry is sent every frame, damaged or not.
  const Element& t = g.screen.Text1;
  out["entry"] = {{"shown", t.shown()},
                  {"r", Box(ScenePlace(t))},
                  {"text", t.text},
                  {"size", t.fontSize * 1.33 * 15},
                  {"focus", g.screen.focus == &t}};
  const Element& b = g.screen.WebBrowser1;
  if (b.shown() && !b.picture.empty()) {
    out["intro"] = {{"p", b.picture}, {"r", Box(ScenePlace(b))}, {"c", Box(VisibleArea(b))}};
  }
  out["session"] = {{"full", g.session.fullScreen},
                    {"quit", g.session.quitRequested},
                    {"effects", g.session.effectsVolume},
                    {"music", g.session.musicVolume},
                    {"title", g.screen.Form1.caption}};
  // Invalid UTF-8 in any text is replaced, not thrown on.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool HasUnsavedProgress(const Game& game) {
  // Before any map is loaded, nothing can be lost.
  if (!game.session.mapLoaded) return false;
  const SaveData now = CaptureSave(game.state);
  for (int slot = 0; slot < 6; ++slot) {
    const SlotContents held = ReadSaveFile(game.files.saveSlot(slot));
    // Progress counts as saved when any of the six slots holds exactly the current state.
    if (held.data && *held.data == now) return false;
  }
  return true;
}

}  // namespace tq
