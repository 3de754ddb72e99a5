#include "core/startup.h"

#include <chrono>

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/notice.h"
#include "core/pause.h"
#include "core/subsystems.h"
#include "core/typing_stats.h"

namespace tq {

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

namespace {

// Pointer over the bare window takes the keyboard away from the owned-abilities list; over its
// own panel the list may be scrolled again.
void InstallWindowHover(Game& game) {
  game.events.onMouseMove("Form1", [](Game& g, int) { g.screen.List4.enabled = false; });
  game.events.onMouseMove("Frame13", [](Game& g, int) { g.screen.List4.enabled = true; });
}

}  // namespace

void StartUp(Game& game, uint64_t seed) {
  game.texts.loadDirectory(game.files.dataSubdir("texts"));

  InstallWindowHover(game);
  InstallKeyDispatch(game);
  InstallWorld(game);
  InstallMapEvents(game);
  InstallCombat(game);
  InstallCharacter(game);
  InstallStory(game);
  InstallSave(game);
  InstallSound(game);
  InstallPresentation(game);
  InstallNotice(game);
  InstallPause(game);
  InstallTypingStats(game);

  Screen& s = game.screen;
  GameState& st = game.state;

  // 1. Seed the generator.
  game.rnd.seed(seed);
  // 2. The title of the intro.
  s.Label54.caption = "Tapquest\nRPG";
  // 3. The credits text.
  s.Label58.caption = game.texts.get("ending.credits");
  // 4. The intro panel's place.
  s.Frame20.move(1320, 1440);
  // 5. Difficulty.
  st.difficultyFactor = 150;
  // 6. Media set-up.
  game.timers.start(TimerId::Timer13);
  // 7. Sound and music on.
  st.soundOn = true;
  st.musicOn = true;
  // 8. Panels to their places.
  s.Frame14.move(0, 7200);
  s.Frame3.move(4320, 1200);
  s.Frame5.move(5880, 3600, 50, 50);
  s.Frame2.move(3120, 1800);
  // 9. Spell costs.
  st.spellManaCost = {4, 10, 8, 10};
  // 10. Ability names.
  st.abilityNames = {"Koncentracja",    "Magiczny pocisk",   "Ognista kula", "Paraliż",      "Błogosławieństwo",
                     "Świetny refleks", "Błyskawiczny cios", "Nauka",        "Ogromna siła", "Wytrzymałość golema",
                     "Geniusz"};
  // 11. Fog covers: uncovered until a map is read.
  st.map.fog.fill(false);

  // What the window shows when it opens: the start menu over its backdrop, the status area.
  s.Frame2.show();
  s.Frame14.show();
  for (Element* f : {&s.Frame4, &s.Frame12, &s.Frame13}) f->show();
  game.timers.start(TimerId::Timer11);
}

}  // namespace tq
