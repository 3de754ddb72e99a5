#include "combat/player/combinations.h"

#include "coach/coach.h"
#include "combat/player/combat_actions.h"
#include "core/game.h"

namespace tq {

namespace {

// Extra cells shown for each spell, by spell number: the last index of its row.
constexpr int kSpellLastCell[4] = {2, 6, 4, 8};

// Draws 1, 2 or 3 with equal chances from round(Rnd * 4), the ends 0 and 4 being redrawn.
int drawAttackStrength(Game& game, int differentFrom) {
  for (;;) {
    const int a = static_cast<int>(roundHalfEven(game.Rnd() * 4));
    if (a != 0 && a != 4 && a != differentFrom) return a;
  }
}

// Offers a spell on spell action `n` (10 or 11): at most 300 draws for one that is learnt,
// affordable and not `excluded`. Returns the spell, or -1 when none was found.
int offerSpell(Game& game, int n, int excluded) {
  GameState& st = game.state;
  Screen& s = game.screen;
  for (int draw = 0; draw < 300; ++draw) {
    const int k = static_cast<int>(roundHalfEven(game.Rnd() * 5));
    if (k == 0 || k == 5) continue;
    const int spell = k - 1;
    if (!st.spellUsable[spell] || st.spellManaCost[spell] > st.mana || spell == excluded) continue;
    auto row = ExtraRow(s, n);
    for (int c = 0; c <= kSpellLastCell[spell]; ++c) row[c].show();
    s.Image14[n - 10].picture = s.Image15[spell].picture;
    return spell;
  }
  return -1;
}

// The usual draw: A..U, W..Z, A and Z half again as likely.
char usualLetter(Game& game) {
  const int k = static_cast<int>(roundHalfEven(game.Rnd() * 26));
  if (k <= 1) return 'A';
  if (k <= 21) return static_cast<char>('A' + k - 1);  // 2 gives B, 21 gives U: V is skipped
  if (k <= 24) return static_cast<char>('W' + k - 22);
  return 'Z';
}

}  // namespace

char Litera(Game& game) {
  if (const TrainingDraw* draw = FightTrainingDraw(game)) return DrawTrainedLetter(*draw, game.Rnd());
  return usualLetter(game);
}

char Litera_p(Game& game) {
  const Screen& s = game.screen;
  for (;;) {
    const char c = usualLetter(game);
    bool taken = false;
    for (const Element& head : s.Label20) taken = taken || (head.caption.size() == 1 && head.caption[0] == c);
    if (!taken) return c;
  }
}

void ResetCombinations(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;

  if (st.abilities[0]) st.concentrationGuard = true;
  st.currentAction = 0;

  // Blocks keep their length until their slot arms its next blow: only the marks go.
  for (int n = 1; n <= 3; ++n) {
    MarkUntyped(HeadCell(s, n), kBlockColour);
    for (Element& cell : ExtraRow(s, n)) MarkUntyped(cell, kBlockColour);
  }
  for (int n = 4; n <= kActionCount; ++n) {
    MarkUntyped(HeadCell(s, n), ActionColour(n));
    for (Element& cell : ExtraRow(s, n)) {
      MarkUntyped(cell, ActionColour(n));
      cell.hide();
    }
  }

  // The two attacks on one enemy always differ in length; dead and empty slots draw too.
  const int u = st.abilities[6] ? 1 : 0;
  for (int slot = 0; slot < 3; ++slot) {
    const int a = drawAttackStrength(game, 0);
    const int b = drawAttackStrength(game, a);
    if (!s.Image6[slot].visible) continue;
    auto first = ExtraRow(s, AttackAction(slot, false));
    auto second = ExtraRow(s, AttackAction(slot, true));
    for (int c = 0; c <= 2 * a - u; ++c) first[c].show();
    for (int c = 0; c <= 2 * b - u; ++c) second[c].show();
  }

  for (int n : {12, 13})
    if (HeadCell(s, n).visible)
      for (Element& cell : ExtraRow(s, n)) cell.show();

  // Spells are offered only while affordable; a spell row without a spell goes away.
  int firstSpell = -1;
  bool secondChance = true;
  if (s.Label20[9].visible) {
    firstSpell = offerSpell(game, 10, -1);
    if (firstSpell < 0) {
      s.Label20[9].hide();
      s.Label20[10].hide();
      s.Image14[0].hide();
      s.Image14[1].hide();
      secondChance = false;
    }
  }
  if (secondChance && s.Label20[10].visible && offerSpell(game, 11, firstSpell) < 0) {
    s.Label20[10].hide();
    s.Image14[1].hide();
  }

  for (Element& head : s.Label20) head.caption.clear();
  for (Element& head : s.Label20) head.caption = std::string(1, Litera_p(game));
  for (int n = 1; n <= kActionCount; ++n)
    for (Element& cell : ExtraRow(s, n)) cell.caption = std::string(1, Litera(game));
}

}  // namespace tq
