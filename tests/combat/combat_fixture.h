#pragma once

#include <string>

#include "combat/enemies/fight_setup.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combinations.h"
#include "core/game.h"
#include "tests/support/test_game.h"

namespace tq {

/// A started game with a plain hero, ready to be put into fights.
struct Fight : TestGame {
  Fight() {
    GameState& st = game.state;
    st.strength = 12;
    st.endurance = 20;
    st.maxLife = 60;
    st.intelligence = 15;
    st.maxMana = 15;
    st.level = 1;
    st.chapter = 1;
    game.timers.stop(TimerId::Timer11);
    game.timers.stop(TimerId::Timer13);
  }

  /// A fixed grass fight from its table: `cell` in `chapter`, opening animation not yet run.
  void setUp(int cell, int chapter) {
    game.state.encounterCell = static_cast<int16_t>(cell);
    game.state.chapter = static_cast<int16_t>(chapter);
    SetUpFixedGrassFight(game);
  }
  /// Runs the 25 ticks of the opening animation.
  void open() { game.advanceBy(25 * 50); }
  /// The lone elf of cell 46 in chapter 1, fight begun.
  void elfFight() {
    setUp(46, 1);
    open();
  }
  /// Two elves on cell 65 of chapter 1 (slots 0 and 2), fight begun.
  void twoElves() {
    setUp(65, 1);
    open();
  }
  /// The vampire and necromancer fight of cell 64 in chapter 3 (three enemies), fight begun.
  void threeEnemies() {
    setUp(64, 3);
    open();
  }

  Screen& s() { return game.screen; }
  GameState& st() { return game.state; }
  char head(int n) { return HeadCell(game.screen, n).caption.at(0); }
  char extra(int n, int k) { return ExtraRow(game.screen, n)[k].caption.at(0); }
  /// Number of shown extra cells of action n.
  int shownExtras(int n) {
    int k = 0;
    for (const Element& c : ExtraRow(game.screen, n)) k += c.visible ? 1 : 0;
    return k;
  }
  void key(char c) { HandleCombatKey(game, c); }
  /// A letter that no shown head and no cell of action n holds: a sure wrong key.
  char wrongFor(int n) {
    for (char c = 'A'; c <= 'Z'; ++c) {
      bool used = c == 'V';
      for (const Element& h : game.screen.Label20) used = used || h.caption == std::string(1, c);
      for (const Element& x : ExtraRow(game.screen, n)) used = used || x.caption == std::string(1, c);
      if (!used) return c;
    }
    return '1';
  }
  /// Types the head and every shown extra cell of action n but the last.
  void typeAllButLast(int n) {
    key(head(n));
    for (int k = 0; k + 1 < shownExtras(n); ++k) key(extra(n, k));
  }
  /// Types the whole of action n.
  void typeAction(int n) {
    typeAllButLast(n);
    if (shownExtras(n) > 0) key(extra(n, shownExtras(n) - 1));
  }
  /// Stops the enemies' bars so that no blow lands while a test types.
  void freezeEnemies() { game.timers.stop(TimerId::Timer5); }
};

/// The Rnd value that makes round(Rnd * n) give k.
inline double RndFor(int k, int n) { return static_cast<double>(k) / n; }

}  // namespace tq
