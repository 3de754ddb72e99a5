#include "combat/player/combat_screen.h"

#include "combat/player/combat_actions.h"
#include "core/game.h"

namespace tq {

namespace {

constexpr int kCell = 255;      // letter cells are 255 twips square
constexpr int kCellStep = 240;  // and follow each other every 240 twips
constexpr int kHealthWidth = 855;
constexpr int kManaHeight = 735;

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

void layOutCell(Element& cell, int left, int top, Rgb colour) {
  cell.move(left, top, kCell, kCell);
  cell.visible = false;
  cell.mono = true;
  cell.border = true;
  cell.bold = true;
  cell.fontSize = 9;
  cell.align = Align::Center;
  cell.fore = {0, 0, 0};
  MarkUntyped(cell, colour);
}

void layOutShape(Element& e, int left, int top, int width, int height, Rgb fill, Rgb border) {
  e.move(left, top, width, height);
  e.visible = false;
  e.fill = FillStyle::Solid;
  e.back = fill;
  e.borderColor = border;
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
  s.Frame7.border = true;
  s.Frame7.borderColor = {40, 28, 16};
  s.Frame7.back = {0, 192, 0};

  for (int n = 1; n <= kActionCount; ++n) {
    const RowPlace& p = kRowPlaces[n - 1];
    layOutCell(HeadCell(s, n), p.headLeft, p.top, ActionColour(n));
    auto row = ExtraRow(s, n);
    for (size_t k = 0; k < row.size(); ++k)
      layOutCell(row[k], p.extrasLeft + static_cast<int>(k) * kCellStep, p.top, ActionColour(n));
  }

  const Rgb outline{0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const int barLeft = 120 + 1800 * i;
    // Enemy picture above its attack bar; 1080 x 900 twips shows the 36 x 30 pixel art at twice its size.
    Element& pic = s.Image6[i];
    pic.move(barLeft, 420, 1080, 900);
    pic.visible = false;
    pic.toolTip.clear();
    s.Image8[i].move(barLeft, 420, 1080, 900);
    s.Image8[i].visible = false;
    s.Image8[i].picture = "marker/killed";
    // The paralysis shade hatches the picture dark grey so the enemy still shows through.
    layOutShape(s.Shape5[i], barLeft, 420, 1080, 900, {64, 64, 64}, {64, 64, 64});
    s.Shape5[i].fill = FillStyle::DiagonalHatch;

    layOutShape(s.Shape1[i], barLeft, 1320, 1095, 135, {0, 128, 0}, outline);
    layOutShape(s.Shape2[i], barLeft, 1320, 1, 135, {255, 0, 0}, {160, 0, 0});
    layOutShape(s.Shape1[i + 3], 240 + 1800 * i, 240, kHealthWidth, 135, {40, 0, 0}, outline);
    layOutShape(s.Shape3[i], 240 + 1800 * i, 240, kHealthWidth, 135, {240, 200, 40}, {150, 110, 20});
  }

  layOutShape(s.Shape1[6], 2040, 3480, kHealthWidth, 135, {40, 0, 0}, outline);
  layOutShape(s.Shape3[3], 2040, 3480, kHealthWidth, 135, {230, 30, 30}, {140, 0, 0});
  layOutShape(s.Shape1[7], 2760, 2760, 100, kManaHeight, {0, 0, 48}, outline);
  layOutShape(s.Shape3[4], 2760, 2760, 100, kManaHeight, {60, 100, 255}, {20, 40, 160});
  for (int i : {6, 7}) s.Shape1[i].visible = true;
  for (int i : {3, 4}) s.Shape3[i].visible = true;

  s.Image7.move(2160, 2760, 615, 735);
  s.Image7.visible = true;
  // The tombstone is drawn at twice its 20 x 24 pixels, standing on the hero's picture.
  s.Image8[3].move(2168, 2775, 600, 720);
  s.Image8[3].visible = false;
  s.Image8[3].picture = "marker/defeated";
  // The flash covers a figure from 120 twips above and left of it.
  s.Image9.move(-1000, 0, 960, 960);
  s.Image9.visible = true;
  s.Image14[0].move(240, 3600, 375, 255);
  s.Image14[1].move(1800, 3960, 375, 255);
  for (Element& icon : s.Image14) icon.visible = false;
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
