#include "combat/enemies/fight_setup.h"

#include <optional>

#include "coach/coach.h"
#include "combat/enemies/enemy_roster.h"
#include "combat/player/combat_screen.h"
#include "core/game.h"
#include "presentation/menus.h"
#include "presentation/sound.h"

namespace tq {

namespace {

// One row of the fixed fights: the cell and chapter it belongs to and what stands in each slot.
struct FixedEnemy {
  int picture;
  EnemyStats stats;
};
struct FixedFight {
  int code, cell, chapter;
  std::optional<FixedEnemy> slots[3];
};

constexpr FixedEnemy kTroll{12, {50, 25, 35, 160, 30, 250}};
constexpr FixedEnemy kDragon{13, {70, 30, 50, 200, 40, 400}};
constexpr FixedEnemy kBlackDragon{14, {100, 35, 75, 250, 50, 1000}};
constexpr FixedEnemy kRat{4, {5, 6, 5, 30, 0, 10}};
constexpr FixedEnemy kElf{3, {30, 25, 15, 50, 0, 100}};
constexpr FixedEnemy kZombie{8, {25, 45, 10, 100, 0, 200}};
constexpr FixedEnemy kOrc{1, {20, 15, 5, 65, 10, 50}};
constexpr FixedEnemy kElfCaptain{3, {30, 25, 15, 75, 20, 150}};
constexpr FixedEnemy kVampire{10, {30, 30, 30, 140, 0, 110}};
constexpr FixedEnemy kNecromancer{11, {50, 25, 50, 100, 30, 150}};
constexpr FixedEnemy kGhoul{9, {25, 20, 15, 120, 0, 80}};

const FixedFight kFixedFights[] = {
    {17, 64, 2, {std::nullopt, kTroll, std::nullopt}},
    {17, 421, 4, {kDragon, kBlackDragon, kDragon}},  // the last fight of the game
    {18, 135, 1, {std::nullopt, kRat, std::nullopt}},
    {18, 46, 1, {std::nullopt, kElf, std::nullopt}},
    {18, 65, 1, {kElf, std::nullopt, kElf}},
    {18, 626, 2, {std::nullopt, kZombie, std::nullopt}},
    {18, 274, 3, {kOrc, kElfCaptain, kOrc}},
    {18, 64, 3, {kVampire, kNecromancer, kVampire}},
    {18, 130, 3, {kGhoul, kNecromancer, kGhoul}},
};

const FixedFight* findFixedFight(const Game& game, int code) {
  for (const FixedFight& f : kFixedFights)
    if (f.code == code && f.cell == game.state.encounterCell && f.chapter == game.state.chapter) return &f;
  return nullptr;
}

void commonStart(Game& game, const ColourScheme& scheme) {
  GameState& st = game.state;
  st.enemyReward = {0, 0, 0};
  // The corner menu's entries lie above every panel: none may stay clickable over the fight.
  CloseMenu(game);
  game.screen.Image9.picture = game.screen.Image16[scheme.hitFlash].picture;
  st.inCombat = true;
  PlayFightMusic(game);
  st.life = clampToInt16(st.maxLife + st.vitalityItemBonus);
  st.mana = clampToInt16(Int(st.vitalityItemBonus / 2.0) + st.maxMana);
}

void commonEnd(Game& game, const ColourScheme& scheme) {
  Screen& s = game.screen;
  ClearCombatScreen(game);
  FillHeroBars(game);
  game.state.inCombat = true;
  s.Frame7.back = scheme.background;
  for (int i = 0; i < 3; ++i) s.Shape1[i].back = scheme.barFrame;
  StartCombatOpening(game);
}

// Group size by level: one enemy in the middle, two at the sides or three.
int drawGroupSize(Game& game) {
  const int level = game.state.level;
  int one = 0, two = 0, three = 0;
  if (level < 5) {
    one = 100;
  } else if (level < 15) {
    one = 75 - 5 * (level - 4);
    two = 100;
  } else {
    two = 75 - 5 * (level - 14);
    three = 100;
  }
  const int64_t r = roundHalfEven(game.Rnd() * 100);
  if (r <= one) return 1;
  if (r <= two) return 2;
  if (r <= three) return 3;
  return 0;
}

int dirtTypeBound(int level) {
  if (level < 5) return 2;
  if (level <= 6) return 3;
  if (level == 7) return 4;
  if (level <= 9) return 5;
  if (level <= 11) return 6;
  if (level <= 14) return 7;
  if (level <= 24) return 8;
  if (level <= 44) return 9;
  return 10;
}

int grassTypeBound(int level) {
  if (level < 4) return 1;
  if (level <= 6) return 2;
  return 3;
}

// t uniform on 1..B+1; from level 25 weak kinds are drawn again (`floor` is the least t kept).
int drawType(Game& game, int bound, int floor) {
  const bool strongOnly = game.state.level >= 25;
  for (;;) {
    const int t = static_cast<int>(roundHalfEven(game.Rnd() * (bound + 2)));
    if (t == bound + 2 || t == 0) continue;
    if (strongOnly && t < floor) continue;
    return t;
  }
}

void setUpRandomFight(Game& game, bool onDirt) {
  const ColourScheme& scheme = onDirt ? kBrownScheme : kGreenScheme;
  commonStart(game, scheme);
  const int level = game.state.level;
  const int size = drawGroupSize(game);
  static constexpr int kSlotsBySize[4][3] = {{}, {1}, {0, 2}, {0, 1, 2}};
  bool filled[3] = {false, false, false};
  for (int k = 0; k < size; ++k) {
    const int slot = kSlotsBySize[size][k];
    int type;
    if (onDirt) {
      // The lone enemy of a dirt fight is never redrawn for the hero's level.
      type = drawType(game, dirtTypeBound(level), size >= 2 ? 6 : 0) + 3;
    } else {
      type = drawType(game, grassTypeBound(level), 3) - 1;
    }
    FillEnemySlot(game, slot, type, kEnemyTypes[type]);
    filled[slot] = true;
  }
  for (int slot = 0; slot < 3; ++slot)
    if (!filled[slot]) game.screen.Image6[slot].hide();
  commonEnd(game, scheme);
}

void setUpFixedFight(Game& game, int code) {
  // A monster on a cell that no fight lists is left standing: no fight opens.
  const FixedFight* fight = findFixedFight(game, code);
  if (fight == nullptr) return;
  const ColourScheme& scheme = code == 17 ? kBrownScheme : kGreenScheme;
  commonStart(game, scheme);
  for (int slot = 0; slot < 3; ++slot) {
    if (fight->slots[slot]) {
      FillEnemySlot(game, slot, fight->slots[slot]->picture, fight->slots[slot]->stats);
    } else {
      game.screen.Image6[slot].hide();
    }
  }
  commonEnd(game, scheme);
}

}  // namespace

int RandomFightTypeBound(bool onDirt, int level) { return onDirt ? dirtTypeBound(level) : grassTypeBound(level); }

void FillHeroBars(Game& game) {
  Screen& s = game.screen;
  s.Shape3[3].width = s.Shape1[6].width;
  s.Shape3[4].height = s.Shape1[7].height;
  s.Shape3[4].top = s.Shape1[7].top;
}

void StartCombatOpening(Game& game) {
  // The letters the fight trains are fixed as it begins, and named at the top of its screen.
  const std::string trained = BeginFightTraining(game);
  Element& line = *game.screen.find("TrainingLine");
  line.caption = trained.empty() ? "" : TrainingLine(game.texts, trained);
  line.visible = !trained.empty();
  game.screen.Frame7.move(5850, 3800, 10, 10);
  game.screen.Frame7.show();
  game.timers.start(TimerId::Timer4);
}

bool HasFixedFight(const Game& game, int code) { return findFixedFight(game, code) != nullptr; }

void SetUpRandomGrassFight(Game& game) { setUpRandomFight(game, false); }
void SetUpRandomDirtFight(Game& game) { setUpRandomFight(game, true); }
void SetUpFixedDirtFight(Game& game) { setUpFixedFight(game, 17); }
void SetUpFixedGrassFight(Game& game) { setUpFixedFight(game, 18); }

}  // namespace tq
