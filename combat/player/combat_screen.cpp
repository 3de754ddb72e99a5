#include "combat/player/combat_screen.h"

#include "combat/combat_layout.h"
#include "combat/player/combat_actions.h"
#include "core/game.h"

namespace tq {

namespace {

constexpr int kCell = 255;      // letter cells are 255 twips square
constexpr int kCellStep = 240;  // and follow each other every 240 twips

// Where each action's row stands: its top, the head's left and the first extra cell's left.
struct RowPlace {
  int top, headLeft, extrasLeft;
};
constexpr RowPlace kRowPlaces[kActionCount] = {
    {1560, 240, 480},   {1560, 2040, 2280}, {1560, 3840, 4080},  // blocks of slots 0, 1, 2
    {2760, 120, 360},   {3120, 120, 360},                        // attacks on slot 0
    {2040, 1560, 1800}, {2400, 1560, 1800},                      // attacks on slot 1
    {2760, 2880, 3120}, {3120, 2880, 3120},                      // attacks on slot 2
    {3600, 720, 960},   {3960, 2280, 2520},                      // first and second spell
    {3600, 3360, 3600}, {3960, 360, 600},                        // life and mana potion
};

void layOutCell(Game& game, Element& cell, int left, int top, Rgb colour) {
  cell.move(left, top, kCell, kCell);
  ApplyStyle(cell, game.texts, kLetterCell);
  MarkUntyped(cell, colour);
}

// A bar's fill length from a fraction of its full length; a negative value draws an empty bar.
int barLength(double value, double full, int length) {
  if (full <= 0) return 0;
  const int64_t l = roundHalfEven(value / full * length);
  return l < 0 ? 0 : static_cast<int>(l);
}

}  // namespace

void LayOutCombatScreen(Game& game) {
  Screen& s = game.screen;
  s.addExtra("TrainingLine", &s.Frame7, ElementKind::Label);
  ApplyLayout(s, game.texts, kCombatScreenLayout);
  for (int n = 1; n <= kActionCount; ++n) {
    const RowPlace& p = kRowPlaces[n - 1];
    layOutCell(game, HeadCell(s, n), p.headLeft, p.top, ActionColour(n));
    auto row = ExtraRow(s, n);
    for (size_t k = 0; k < row.size(); ++k)
      layOutCell(game, row[k], p.extrasLeft + static_cast<int>(k) * kCellStep, p.top, ActionColour(n));
  }
}

void ClearCombatScreen(Game& game) {
  Screen& s = game.screen;
  for (Element& m : s.Image8) m.hide();
  for (int i = 0; i < 3; ++i) {
    s.Shape3[i].hide();
    s.Shape2[i].hide();
  }
  for (int i = 0; i < 6; ++i) s.Shape1[i].hide();
  for (int n = 1; n <= kActionCount; ++n) {
    HeadCell(s, n).hide();
    for (Element& cell : ExtraRow(s, n)) cell.hide();
  }
}

void SetEnemyHealthBar(Game& game, int slot) {
  const GameState& st = game.state;
  game.screen.Shape3[slot].width = barLength(st.enemyHealth[slot], st.enemyMaxHealth[slot], kHealthWidth);
}

void SetLifeBar(Game& game) {
  const GameState& st = game.state;
  game.screen.Shape3[3].width = barLength(st.life, st.maxLife + st.vitalityItemBonus, kHealthWidth);
}

void SetManaBar(Game& game) {
  const GameState& st = game.state;
  Screen& s = game.screen;
  const int full = st.maxMana + static_cast<int>(Int(st.vitalityItemBonus / 2.0));
  // Mana spent below zero (a spell cast after a dragon burnt the mana) shows as an empty bar.
  const int h = barLength(st.mana, full, kManaHeight);
  s.Shape3[4].height = h;
  s.Shape3[4].top = s.Shape1[7].top + kManaHeight - h;
}

void ShowHitFlash(Game& game, const Element& picture) {
  game.screen.Image9.move(picture.left - 120, picture.top - 120);
  game.timers.start(TimerId::Timer12);
}

void ShowSpellHeads(Game& game) {
  Screen& s = game.screen;
  int usable = 0;
  for (bool u : game.state.spellUsable) usable += u ? 1 : 0;
  s.Label20[9].visible = usable >= 1;
  s.Image14[0].visible = usable >= 1;
  s.Label20[10].visible = usable >= 2;
  s.Image14[1].visible = usable >= 2;
}

}  // namespace tq
