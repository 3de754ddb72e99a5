#include <string>

#include "core/game.h"
#include "core/notice.h"
#include "world/map_file.h"
#include "world/movement.h"
#include "world/next_chapter_map.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

struct ChapterStart {
  int16_t cell;
  const char* sprite;  ///< picture key of the hero's sprite at the start
};

// Chapters 2..4: start cell and the ground the hero stands on there.
ChapterStart StartOf(int chapter) {
  switch (chapter) {
    case 2:
      return {34, kHeroOnDirt};
    case 3:
      return {595, kHeroOnGrass};
    default:
      return {102, kHeroOnDirt};
  }
}

std::string MapFileName(int chapter) { return "rozdzial" + std::to_string(chapter) + ".rpg"; }

// A refused map leaves the game as it was and offers the start screen: from there the player can
// load a save or begin again. The old map stays frozen behind it until one of those replaces it.
void RefuseMap(Game& game, const std::string& fileName) {
  std::string line = game.texts.get("world.map_refused");
  if (size_t at = line.find("{file}"); at != std::string::npos) line.replace(at, 6, fileName);
  ShowNotice(game, line.empty() ? fileName : line);
  game.session.mapLoaded = false;
  game.screen.Frame14.show();
  game.screen.Frame2.show();
}

void LayTiles(Game& game, const std::array<int16_t, kMapCells>& codes) {
  for (int i = 0; i < kMapCells; ++i) game.state.map.setTile(i, codes[i]);
}

}  // namespace

bool LoadChapter1(Game& game) {
  const std::string name = MapFileName(1);
  auto codes = ReadMapFile(game.files.find(name, "maps"));
  if (!codes) {
    RefuseMap(game, name);
    return false;
  }
  GameState& st = game.state;
  Screen& s = game.screen;

  // The sprite keeps its picture: it still shows the hero on grass from when the window opened.
  s.Image3.move(360, 360);
  s.Image3.show();
  st.playerCell = 34;
  LayTiles(game, *codes);
  for (int i = 0; i < kMapCells; ++i) st.map.fog[i] = i != 34;
  // From here on the creation panel only serves level-ups.
  s.Command4.hide();
  s.Command5.show();
  RevealAroundPlayer(game);
  game.session.mapLoaded = true;
  return true;
}

bool LoadChapter(Game& game, int chapter) {
  if (chapter < 2 || chapter > 4) return false;
  const std::string name = MapFileName(chapter);
  // The title card's chapter was read and checked before the card came up.
  auto codes = TakePreparedChapterMap(game, chapter);
  if (!codes) codes = ReadMapFile(game.files.find(name, "maps"));
  if (!codes) {
    RefuseMap(game, name);
    return false;
  }
  GameState& st = game.state;
  const ChapterStart start = StartOf(chapter);

  st.chapter = static_cast<int16_t>(chapter);
  st.playerCell = start.cell;
  PlaceSpriteOnPlayerCell(game);
  game.screen.Image3.picture = start.sprite;
  game.screen.Image3.show();
  // The fog stays as the chapter change laid it: the start cell itself is uncovered only by the
  // reveal after the first step.
  LayTiles(game, *codes);
  RevealAroundPlayer(game);
  game.session.mapLoaded = true;
  return true;
}

}  // namespace tq
