// The autoplay player on the map: it sees only uncovered cells and the hero's sprite, and walks
// by breadth-first search to characters, merchants, monsters and the edge of the fog.
#include <algorithm>
#include <deque>

#include "bot/autoplay.h"
#include "core/game.h"
#include "core/key_dispatch.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

int parseLevel(const std::string& s) {
  int v = 0;
  for (char c : s)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  return v;
}

}  // namespace

int Autoplay::heroCell() const {
  const Element& sprite = game_.screen.Image3;
  if (!sprite.visible || sprite.left < 0 || sprite.top < 0) return -1;
  const int col = sprite.left / kCellTwips, row = sprite.top / kCellTwips;
  if (col >= kMapColumns || row >= kMapRows) return -1;
  return row * kMapColumns + col;
}

bool Autoplay::seen(int cell) const { return cell >= 0 && cell < kMapCells && !game_.state.map.fog[cell]; }

int Autoplay::shownCode(int cell) const { return game_.state.map.picture[cell]; }

bool Autoplay::walkable(int code) const {
  // What the hero steps onto: neither a wall nor a tree, nor anyone a step towards would meet.
  return !IsBlockingTile(code) && !IsMonsterTile(code) && code != tile::kMerchant && code != tile::kCharacter;
}

std::vector<int> Autoplay::pathTo(int from, const std::set<int>& goals, bool throughMonsters,
                                  const std::set<int>& avoid) const {
  std::vector<int> prev(kMapCells, -2);
  std::deque<int> queue{from};
  prev[from] = -1;
  while (!queue.empty()) {
    const int c = queue.front();
    queue.pop_front();
    if (goals.count(c)) {
      std::vector<int> path;
      for (int at = c; at != -1; at = prev[at]) path.push_back(at);
      std::reverse(path.begin(), path.end());
      return path;
    }
    const int col = c % kMapColumns;
    for (int d : {-1, 1, -kMapColumns, kMapColumns}) {
      // Never plan a step across a row's end or off the grid.
      if ((d == -1 && col == 0) || (d == 1 && col == kMapColumns - 1)) continue;
      const int n = c + d;
      if (n < 0 || n >= kMapCells || prev[n] != -2 || !seen(n)) continue;
      const int code = shownCode(n);
      if (!walkable(code) && !(throughMonsters && IsMonsterTile(code))) continue;
      // A step next to a monster starts its fight: only a goal may be such a cell.
      if (avoid.count(n) && !goals.count(n)) continue;
      prev[n] = c;
      queue.push_back(n);
    }
  }
  return {};
}

void Autoplay::stepToward(int from, int to) {
  const int d = to - from;
  wait(keyGap() + 60);
  if (d == -1)
    key(vk::kLeft);
  else if (d == 1)
    key(vk::kRight);
  else if (d == -kMapColumns)
    key(vk::kUp);
  else if (d == kMapColumns)
    key(vk::kDown);
}

void Autoplay::walk() {
  const int hero = heroCell();
  if (hero < 0) {
    wait(200);
    return;
  }
  const int level = parseLevel(game_.screen.Label6[8].caption);
  if (hero == lastCell_)
    ++stuckSteps_;
  else
    stuckSteps_ = 0;
  lastCell_ = hero;
  if (stuckSteps_ > 400) {
    report_.stoppedBecause = "stuck on the map";
    return;
  }

  // Where characters stood: monsters next to them are the ones that end a chapter, so they
  // come after everything else.
  auto nextTo = [&](int cell, int code) {
    for (int d : {-1, 1, -kMapColumns, kMapColumns}) {
      const int n = cell + d;
      if (n >= 0 && n < kMapCells && seen(n) && shownCode(n) == code) return true;
    }
    return false;
  };
  auto approach = [&](int target) {
    std::set<int> goals;
    const int col = target % kMapColumns;
    for (int d : {-1, 1, -kMapColumns, kMapColumns}) {
      if ((d == -1 && col == 0) || (d == 1 && col == kMapColumns - 1)) continue;
      const int n = target + d;
      if (n >= 0 && n < kMapCells && seen(n) && walkable(shownCode(n))) goals.insert(n);
    }
    return goals;
  };

  std::set<int> people, merchants, monsters, lateMonsters, stalePeople, frontier;
  for (int c = 0; c < kMapCells; ++c) {
    if (!seen(c)) continue;
    const int code = shownCode(c);
    if (code == tile::kCharacter) {
      auto it = talkedAtLevel_.find(c);
      (it != talkedAtLevel_.end() && it->second >= level ? stalePeople : people).insert(c);
    } else if (code == tile::kMerchant) {
      merchants.insert(c);
    } else if (IsMonsterTile(code)) {
      bool late = nextTo(c, tile::kCharacter) || formerPeople_.count(c - 1) || formerPeople_.count(c + 1) ||
                  formerPeople_.count(c - kMapColumns) || formerPeople_.count(c + kMapColumns);
      (late ? lateMonsters : monsters).insert(c);
    } else if (walkable(code)) {
      const int col = c % kMapColumns;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int r = c / kMapColumns + dr, cc = col + dc;
          if (r < 0 || r >= kMapRows || cc < 0 || cc >= kMapColumns) continue;
          if (!seen(r * kMapColumns + cc)) frontier.insert(c);
        }
    }
  }

  // Cells next to a monster: walking there starts its fight. Next to a chapter's last monster
  // they are avoided even as goals until its turn comes.
  std::set<int> nearMonsterBase, nearLateBase;
  for (const std::set<int>* group : {&monsters, &lateMonsters})
    for (int m : *group)
      for (int d : {-1, 1, -kMapColumns, kMapColumns}) {
        const int n = m + d;
        if (n < 0 || n >= kMapCells) continue;
        nearMonsterBase.insert(n);
        if (group == &lateMonsters) nearLateBase.insert(n);
      }

  // Goals in order: people to talk to, merchants, the fog's edge, monsters, the monsters that
  // end a chapter, and people who had nothing new to say. With `guardGates`, the cells where
  // someone stood who guarded a way on wait for the end too: the fog may hide the chapter's
  // last monster beside them (the guard's gate, Pespnus's passage).
  auto tryGoals = [&](bool guardGates) {
    std::set<int> nearMonster = nearMonsterBase, nearLate = nearLateBase;
    if (guardGates)
      for (int c : formerPeople_) {
        nearLate.insert(c);
        nearMonster.insert(c);
      }
    const std::vector<std::pair<const std::set<int>*, bool>> order = {{&people, true},       {&merchants, true},
                                                                      {&frontier, false},    {&monsters, true},
                                                                      {&lateMonsters, true}, {&stalePeople, true}};
    for (auto [targets, adjacent] : order) {
      if (targets->empty()) continue;
      // Talking again to someone with nothing new to say comes only when nothing else is left.
      if (guardGates && targets == &stalePeople) continue;
      std::set<int> goals;
      std::map<int, int> goalOf;
      for (int t : *targets) {
        if (!adjacent) {
          goals.insert(t);
          goalOf[t] = t;
          continue;
        }
        for (int g : approach(t)) {
          goals.insert(g);
          goalOf[g] = t;
        }
      }
      if (targets != &lateMonsters)
        for (int n : nearLate) goals.erase(n);
      std::vector<int> path = pathTo(hero, goals, false, nearMonster);
      if (path.empty() && targets != &lateMonsters && targets != &stalePeople) continue;
      if (path.empty()) path = pathTo(hero, goals, false);
      if (path.empty()) continue;
      if (path.size() == 1) {
        const int target = goalOf[hero];
        if (!adjacent) continue;  // standing on a frontier cell already: try the next goal kind
        if (shownCode(target) == tile::kCharacter) {
          talkedAtLevel_[target] = level;
          formerPeople_.insert(target);
        }
        // Toward a character or merchant: talk or shop; toward a monster: any key starts the fight.
        stepToward(hero, target);
        return true;
      }
      stepToward(hero, path[1]);
      return true;
    }
    return false;
  };
  if (tryGoals(true) || tryGoals(false)) return;

  // Nothing left to reach: monsters the search could only reach through other monsters.
  std::set<int> any;
  for (int c = 0; c < kMapCells; ++c)
    if (seen(c) && IsMonsterTile(shownCode(c))) any.insert(c);
  std::vector<int> path = pathTo(hero, any, true);
  if (path.size() >= 2) {
    stepToward(hero, path[1]);
    return;
  }
  report_.stoppedBecause = "nothing left to do on the map";
}

}  // namespace tq
