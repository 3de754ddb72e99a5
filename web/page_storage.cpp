// The page's side of the game folder kept in the browser: the six slots' files offered for download
// and taken from uploads, and the call that tells the page's script to copy the folder out to
// IndexedDB after every write (core/events.h, onFilesWritten). The folder itself is mounted and
// filled by the script (web/storage.js) before the game starts.
#include "web/page_storage.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/notice.h"
#include "save/save_file.h"
#include "save/save_import.h"
#include "web/page_game.h"

namespace tq {

namespace {

using Json = nlohmann::json;

Json Box(const TwipsRect& r) { return Json::array({r.left, r.top, r.width, r.height}); }

}  // namespace

std::string SlotPanelJson(PageGame& page) {
  Game& g = page.game();
  Screen& s = g.screen;
  Json out{{"panel", ""}};
  const bool load = s.Frame11.shown();
  if (!load && !s.Frame10.shown()) return out.dump();
  const Element& list = load ? s.List2 : s.List1;
  // The preview's last line: the upload control goes under it, in the panel's right column.
  const Element& lastLine = load ? s.Label41[5] : s.Label41[4];
  const PictureSizes sizes = [&page](const std::string& key) { return page.pictureSize(key); };
  Json rows = Json::array();
  for (const ListRow& row : PaintItemOf(list, false, sizes).rows) rows.push_back(Box(row.rect));
  Json files = Json::array();
  for (int n = 0; n < kSaveSlots; ++n) {
    std::error_code ec;
    files.push_back(std::filesystem::is_regular_file(g.files.saveSlot(n), ec));
  }
  const TwipsRect line = ScenePlace(lastLine);
  const TwipsRect listPlace = ScenePlace(list);
  const double uploadTop = line.bottom() + 30;
  out = {{"panel", load ? "load" : "save"},
         {"list", list.name},
         {"listRect", Box(listPlace)},
         {"rows", std::move(rows)},
         {"files", std::move(files)},
         {"selected", list.selected},
         {"upload", Box(TwipsRect{line.left, uploadTop, line.width, listPlace.bottom() - uploadTop})}};
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tq

namespace {

tq::Game& G() { return tq::RunningPage()->game(); }

}  // namespace

extern "C" {

/// The save and load panels as the page's file controls need them (see SlotPanelJson).
EMSCRIPTEN_KEEPALIVE const char* tq_slot_panel() {
  static std::string answer;
  answer = tq::SlotPanelJson(*tq::RunningPage());
  return answer.c_str();
}

/// The game folder, for the script to mount before the game starts.
EMSCRIPTEN_KEEPALIVE const char* tq_game_folder() { return tq::kPageGameFolder; }

/// Whether `size` bytes at `bytes` are a save the game can load (the save reader's whole check).
EMSCRIPTEN_KEEPALIVE int tq_check_save(const char* bytes, int size) {
  return size >= 0 && tq::LoadableSave(std::string_view(bytes, static_cast<size_t>(size)));
}

/// The path of slot n's file in the browser's file system.
EMSCRIPTEN_KEEPALIVE const char* tq_slot_path(int n) {
  static std::string answer;
  answer = G().files.saveSlot(n).string();
  return answer.c_str();
}

/// Puts `size` bytes at `bytes` (a file the player uploaded) into slot n, if the game can load
/// them: 0 imported, 1 refused as unreadable, 2 not written.
EMSCRIPTEN_KEEPALIVE int tq_import_slot(int n, const char* bytes, int size) {
  return static_cast<int>(tq::ImportSave(G(), n, std::string_view(bytes, static_cast<size_t>(size))));
}

/// Shows the catalogue's text under `key` in the game's notice box (the page's own warnings).
EMSCRIPTEN_KEEPALIVE void tq_notice(const char* key) { tq::ShowNotice(G(), G().texts.get(key)); }

/// From now on every completed write to the game folder calls the script's
/// `Module.tqFilesWritten()`, which copies the folder out to IndexedDB.
EMSCRIPTEN_KEEPALIVE void tq_watch_files() {
  G().events.onFilesWritten([](tq::Game&) {
    EM_ASM({
      if (Module.tqFilesWritten) Module.tqFilesWritten();
    });
  });
}

}  // extern "C"
