// The typing rule of a fight: a head letter selects an action, a right key types the next
// letter, a wrong key steps back one, and the last shown letter carries the action out.
#include "coach/coach.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combinations.h"
#include "combat/player/player_actions.h"
#include "core/game.h"

namespace tq {

namespace {

// The character of a virtual-key code, upper-cased. The lower-case codes are those of the keypad
// digits and the function keys, which therefore type A..I and P..Z; codes without a character
// give 0, which no cell holds.
char KeyCharacter(int keyCode) {
  if (keyCode <= 0 || keyCode > 255) return 0;
  if (keyCode >= 'a' && keyCode <= 'z') return static_cast<char>(keyCode - 'a' + 'A');
  return static_cast<char>(keyCode);
}

bool holds(const Element& cell, char ch) { return cell.caption.size() == 1 && cell.caption[0] == ch; }

void selectAction(Game& game, char ch) {
  GameState& st = game.state;
  Screen& s = game.screen;
  for (int i = 0; i < kActionCount; ++i) {
    Element& head = s.Label20[i];
    if (!head.visible || head.sunken || !holds(head, ch)) continue;
    MarkTyped(head);
    RecordFightKey(game, 0, ch, true);
    st.currentAction = static_cast<int16_t>(i + 1);
    // With the reflex ability a light blow's block is its head letter alone.
    if (i <= 2 && st.abilities[5] && !ExtraRow(s, i + 1)[0].visible) CompleteBlock(game, i);
    return;
  }
  if (ch >= '0') RecordFightKey(game, 0, ch, false);  // a letter that chose nothing is a slip; Shift is not
}

void castSpellOfLength(Game& game, int c) {
  switch (c) {
    case 2:
      CastMagicMissile(game);
      break;
    case 4:
      CastParalysis(game);
      break;
    case 6:
      CastFireball(game);
      break;
    default:
      break;
  }
}

void typeLetter(Game& game, int n, char ch) {
  GameState& st = game.state;
  Screen& s = game.screen;
  auto row = ExtraRow(s, n);
  int c = 0;
  while (c < static_cast<int>(row.size()) && row[c].sunken) ++c;
  if (c == static_cast<int>(row.size())) return;

  RecordFightKey(game, row[c].caption.empty() ? 0 : row[c].caption[0], ch, holds(row[c], ch));
  if (!holds(row[c], ch)) {
    // A wrong key takes back the last typed letter; at the head it drops the selection.
    if (c > 0) {
      MarkUntyped(row[c - 1], ActionColour(n));
    } else {
      MarkUntyped(HeadCell(s, n), ActionColour(n));
      st.currentAction = 0;
    }
    return;
  }

  MarkTyped(row[c]);
  const bool last = c + 1 >= static_cast<int>(row.size()) || !row[c + 1].visible;
  if (n <= 3) {
    if (last) CompleteBlock(game, n - 1);
  } else if (n <= 9) {
    if (last) StrikeEnemy(game, AttackTarget(n), c);
  } else if (n <= 11) {
    if (c == 8) {
      CastBlessing(game);
      ResetCombinations(game);
    } else if (last) {
      castSpellOfLength(game, c);
      ResetCombinations(game);
    }
  } else if (c == 3) {
    if (n == 12)
      DrinkLifePotion(game);
    else
      DrinkManaPotion(game);
  }
}

}  // namespace

void HandleCombatKey(Game& game, int keyCode) {
  const Timers& t = game.timers;
  // Keys are lost during a hit flash and the victory pause. Nothing is offered while the screen
  // is still opening, and a defeated hero acts no more: a half-typed action of the lost fight
  // must not strike from under the death panel.
  if (t.enabled(TimerId::Timer9) || t.enabled(TimerId::Timer12)) return;
  if (t.enabled(TimerId::Timer4) || game.screen.Image8[3].visible) return;

  const char ch = KeyCharacter(keyCode);
  if (game.state.currentAction < 0 || game.state.currentAction > kActionCount) game.state.currentAction = 0;
  if (game.state.currentAction == 0) {
    selectAction(game, ch);
  } else {
    typeLetter(game, game.state.currentAction, ch);
  }
}

}  // namespace tq
