/*
 * Checks a chapter's map file before a chapter change and holds the read cells in the session
 * until they are taken. ChapterOfTitle turns a title into a chapter number, PrepareChapterMap
 * reads and stores the map, and TakePreparedChapterMap hands it over once by clearing
 * preparedMapChapter.
 */
#include "world/next_chapter_map.h"

#include "core/game.h"
#include "core/notice.h"
#include "world/map_file.h"

namespace tq {

int ChapterOfTitle(const std::string& title) {
  for (int chapter = 2; chapter <= 4; ++chapter)
    if (title == "Rozdział " + std::to_string(chapter)) return chapter;
  return 0;
}

bool PrepareChapterMap(Game& game, int chapter) {
  // Cleared first, so a failed or out-of-range request leaves no earlier map to take.
  game.session.preparedMapChapter = 0;
  if (chapter < 2 || chapter > 4) return false;
  const std::string name = "rozdzial" + std::to_string(chapter) + ".rpg";
  auto codes = ReadMapFile(game.files.find(name, "maps"));
  if (!codes) {
    std::string line = game.texts.get("world.next_map_refused");
    // Only the first "{file}" is replaced; an empty text falls back to the bare file name.
    if (size_t at = line.find("{file}"); at != std::string::npos) line.replace(at, 6, name);
    ShowNotice(game, line.empty() ? name : line);
    return false;
  }
  game.session.preparedMap = *codes;
  game.session.preparedMapChapter = static_cast<int16_t>(chapter);
  return true;
}

std::optional<std::array<int16_t, kMapCells>> TakePreparedChapterMap(Game& game, int chapter) {
  if (game.session.preparedMapChapter != chapter) return std::nullopt;
  game.session.preparedMapChapter = 0;
  return game.session.preparedMap;
}

}  // namespace tq
