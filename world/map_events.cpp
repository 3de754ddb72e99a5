#include "world/map_events.h"

#include "character/character_sheet.h"
#include "combat/enemies/end_of_combat.h"
#include "combat/enemies/fight_setup.h"
#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/layout.h"
#include "core/screen_owner.h"
#include "core/subsystems.h"
#include "presentation/ending.h"
#include "presentation/sound.h"
#include "story/dialogue.h"
#include "world/map_file.h"
#include "world/movement.h"
#include "world/next_chapter_map.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

// clang-format off
// The title card of a chapter, centred over the fogged map.
constexpr ElementStyle kTitleCardLayout[] = {
    {.element = "Frame21", .left = 2940, .top = 2700, .width = 6000, .height = 1800, .back = Rgb{16, 12, 10}, .border = true, .borderColor = Rgb{176, 132, 32}},
    {.element = "Label56", .left = 120, .top = 420, .width = 5760, .height = 960, .fontSize = 30, .bold = true, .align = Align::Center, .fore = Rgb{236, 196, 64}, .transparent = true},
};
// clang-format on

struct MonsterKind {
  int16_t code;
  bool onGrass;
  void (*setUp)(Game&);
  bool fixed;  ///< its fight is listed per cell and chapter
};

// Tested in this order; each against the left, right, upper and lower neighbour in turn.
constexpr MonsterKind kMonsters[] = {
    {15, true, SetUpRandomGrassFight, false},
    {16, false, SetUpRandomDirtFight, false},
    {17, false, SetUpFixedDirtFight, true},
    {18, true, SetUpFixedGrassFight, true},
};
constexpr int kNeighbours[] = {-1, 1, -kMapColumns, kMapColumns};  // left, right, up, down

bool OnMap(int cell) { return cell >= 0 && cell < kMapCells; }

// The story remembers a few particular victories.
void SetVictoryFlags(GameState& st, int cell) {
  struct Victory {
    int chapter, cell, flag;
  };
  constexpr Victory kVictories[] = {{2, 64, 4}, {3, 64, 9}, {3, 130, 10}, {1, 46, 0}, {3, 274, 6}};
  for (const Victory& v : kVictories)
    if (st.chapter == v.chapter && cell == v.cell) st.storyFlags[v.flag] = true;
}

}  // namespace

void EncounterCheck(Game& game) {
  GameState& st = game.state;
  // No fight on a map that is not live, under a panel (the title card, or the shop this very step
  // has opened), over a running fight or over a conversation that this very key has opened.
  if (!MapKeysLive(game)) return;
  for (const MonsterKind& monster : kMonsters) {
    for (int d : kNeighbours) {
      // A cell across a row end is not next to the hero.
      const int cell = StepTarget(st.playerCell, d);
      if (cell < 0 || st.map.code[cell] != monster.code) continue;
      const int16_t previous = st.encounterCell;
      st.encounterCell = static_cast<int16_t>(cell);
      // A fixed monster on a cell its chapter lists no fight for stays where it is, harmless.
      if (monster.fixed && !HasFixedFight(game, monster.code)) {
        st.encounterCell = previous;
        continue;
      }
      st.encounterOnGrass = monster.onGrass;
      monster.setUp(game);
      // Only the first monster found fights; a second set-up would overwrite this fight.
      if (st.inCombat) return;
    }
  }
}

void ReturnToMapAfterVictory(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  if (!s.Frame8.visible) return;
  const int c = st.encounterCell;
  SetVictoryFlags(st, c);

  if (st.chapter == 4 && c == 421) {
    // The last fight: the ending takes over and the fight is never closed here.
    s.Frame7.hide();
    s.Frame8.hide();
    st.map.setTile(421, 0);
    for (int cell : {st.playerCell - kMapColumns, st.playerCell + kMapColumns})
      if (OnMap(cell)) st.map.code[cell] = 13;
    s.Image3.hide();
    StartEnding(game);
    return;
  }
  // When the next chapter's map cannot be read the chapter does not end: its last monster keeps
  // its cell, so the way on is still there once the file is mended.
  bool guardStays = false;
  if (st.chapter == 1 && c == 65)
    guardStays = !ChapterChange(game, "Rozdział 2", true);
  else if (st.chapter == 2 && c == 626)
    guardStays = !ChapterChange(game, "Rozdział 3", true);

  if (OnMap(c) && !guardStays) st.map.setTile(c, st.encounterOnGrass ? 11 : 0);
  if (st.chapter == 1 || st.chapter == 3)
    PlayMapMusic(game);
  else
    PlayUndergroundMusic(game);

  s.Frame8.hide();
  s.Frame7.hide();
  st.inCombat = false;
  // The killing blow restarted its slot's re-arm timer, and a paralysis may outlast the fight:
  // neither may tick into the map or the next fight.
  StopFightTimers(game);
  RefreshCharacterSheet(game);
  ClearEnemySlots(game);
}

bool ChapterChange(Game& game, const std::string& title, bool withMusic) {
  // A map that cannot be read must be found now, while the player can still stay where he is.
  if (!PrepareChapterMap(game, ChapterOfTitle(title))) return false;
  Screen& s = game.screen;
  s.Image3.left = -1000;
  game.state.map.fog.fill(true);
  s.Label56.caption = title;
  s.Frame21.show();
  PlayCue(game, Cue::Gong);
  if (withMusic) PlayUndergroundMusic(game);
  game.timers.start(TimerId::Timer18);
  return true;
}

void TitleCardExpiry(Game& game) {
  Screen& s = game.screen;
  s.Frame21.hide();
  int chapter = 0;
  if (s.Label56.caption == "Rozdział 2")
    chapter = 2;
  else if (s.Label56.caption == "Rozdział 3")
    chapter = 3;
  else if (s.Label56.caption == "Rozdział 4")
    chapter = 4;
  // The new chapter starts with its own music: the tune started at the victory belonged to
  // the chapter left behind, and the change to chapter 4 started none.
  if (chapter != 0 && LoadChapter(game, chapter)) {
    if (chapter == 3)
      PlayMapMusic(game);
    else
      PlayUndergroundMusic(game);
  }
  game.timers.stop(TimerId::Timer18);
}

void InstallMapEvents(Game& game) {
  Screen& s = game.screen;
  // After a won fight any key returns to the map.
  game.events.onKey(kVictoryPanelKeys, [](Game& g, int) {
    if (!g.screen.Frame8.visible) return false;
    ReturnToMapAfterVictory(g);
    return true;
  });
  // Outside fights and conversations keys walk. No map is live before a game starts or loads, and
  // none under a panel that waits for the player (the shop, a level-up, the save or load panel,
  // the title card, ...): such keys must not walk, talk, shop or fight. They are left untaken, so
  // the key dispatch can show which panel holds the hero.
  game.events.onKey(kMapKeys, [](Game& g, int keyCode) {
    if (!MapKeysLive(g)) return false;
    if (int d = DirectionOfKey(keyCode); d != 0) Move(g, d);
    if (g.session.conversationPending) {
      g.session.conversationPending = false;
      OpenConversation(g);
    }
    EncounterCheck(g);
    return true;
  });
  ApplyLayout(s, game.texts, kTitleCardLayout);

  game.timers.setHandler(TimerId::Timer18, TitleCardExpiry);
}

}  // namespace tq
