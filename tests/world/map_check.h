#pragma once
// Rules every shipped chapter map keeps, as a checker that lists what a map breaks. The shipped
// maps must give an empty list; the tests also break maps on purpose to show each rule bites.

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "world/tile_codes.h"

namespace tq::mapcheck {

using Codes = std::array<int16_t, kMapCells>;

/// What the story needs of one chapter's map.
struct ChapterPlan {
  int chapter = 0;
  int start = 0;
  int16_t startGround = 0;                ///< the ground the sprite's starting picture shows
  std::map<int, int16_t> named;           ///< every cell the story names, with its code
  std::map<int, std::set<int>> needs;     ///< a character leaves only after these cells are dealt with
  std::set<int> needsEverything;          ///< leaves only once every other thing is dealt with (the level 5 guard)
  std::set<int> neverEntered;             ///< the story ends the chapter there, or turns the cell to a tree
  std::map<int, std::set<int>> onlyFrom;  ///< a chapter's last fight may be met only from these cells
};

/// The four chapters as the story places them.
inline std::vector<ChapterPlan> StoryPlans() {
  using namespace tile;
  ChapterPlan c1{1,
                 34,
                 kGrass,
                 {{100, kCharacter},
                  {39, kCharacter},
                  {611, kCharacter},
                  {592, kCharacter},
                  {64, kCharacter},
                  {135, kGrassMonsterFixed},
                  {46, kGrassMonsterFixed},
                  {65, kGrassMonsterFixed}},
                 {{611, {46}}},
                 {64},
                 {65},
                 {{65, {64}}}};
  ChapterPlan c2{2,
                 34,
                 kDirt,
                 {{152, kCharacter}, {625, kCharacter}, {64, kDirtMonsterFixed}, {626, kGrassMonsterFixed}},
                 {{152, {64}}},
                 {},
                 {626},
                 {{626, {625}}}};
  ChapterPlan c3{3,
                 595,
                 kGrass,
                 {{594, kCharacter},
                  {285, kCharacter},
                  {274, kGrassMonsterFixed},
                  {64, kGrassMonsterFixed},
                  {130, kGrassMonsterFixed}},
                 {},
                 {},
                 {594, 285},
                 {}};
  ChapterPlan c4{4, 102, kDirt, {{421, kDirtMonsterFixed}}, {}, {}, {421}, {}};
  return {c1, c2, c3, c4};
}

inline bool IsSpecial(int code) { return code == tile::kMerchant || code == tile::kCharacter || IsMonsterTile(code); }
inline bool OnBorder(int cell) {
  int r = cell / kMapColumns, c = cell % kMapColumns;
  return r == 0 || r == kMapRows - 1 || c == 0 || c == kMapColumns - 1;
}
/// Straight neighbours inside the grid (no wrap).
inline std::vector<int> Neighbours(int cell) {
  std::vector<int> n;
  for (int d : {-1, 1, -kMapColumns, kMapColumns})
    if (int q = StepTarget(cell, d); q >= 0) n.push_back(q);
  return n;
}

/// Where the hero can get: a search from the start cell that deals with every character,
/// merchant and monster it stands next to (once the story allows) and then walks through it.
struct Reach {
  std::set<int> entered;  ///< cells the hero can stand on
  std::set<int> dealt;    ///< characters, merchants and monsters met and gone
};

inline Reach Explore(const Codes& m, const ChapterPlan& plan) {
  Reach r;
  if (IsBlockingTile(m[plan.start]) || IsSpecial(m[plan.start])) return r;
  std::set<int> specials;
  for (int i = 0; i < kMapCells; ++i)
    if (IsSpecial(m[i]) && !plan.neverEntered.count(i)) specials.insert(i);
  r.entered.insert(plan.start);
  for (bool grew = true; grew;) {
    grew = false;
    std::deque<int> queue(r.entered.begin(), r.entered.end());
    while (!queue.empty()) {
      int p = queue.front();
      queue.pop_front();
      for (int q : Neighbours(p)) {
        if (r.entered.count(q) || IsBlockingTile(m[q]) || plan.neverEntered.count(q)) continue;
        if (IsSpecial(m[q]) && !r.dealt.count(q)) continue;
        r.entered.insert(q);
        queue.push_back(q);
        grew = true;
      }
    }
    for (int s : specials) {
      if (r.dealt.count(s)) continue;
      bool beside = false;
      for (int q : Neighbours(s)) beside |= r.entered.count(q) > 0;
      if (!beside) continue;
      if (auto it = plan.needs.find(s); it != plan.needs.end()) {
        bool ready = true;
        for (int n : it->second) ready &= r.dealt.count(n) > 0;
        if (!ready) continue;
      }
      if (plan.needsEverything.count(s)) {
        bool ready = true;
        for (int o : specials) ready &= o == s || r.dealt.count(o) > 0;
        if (!ready) continue;
      }
      r.dealt.insert(s);
      grew = true;
    }
  }
  return r;
}

/// Every rule of placement and reach a chapter map breaks, in words; empty when it keeps them all.
inline std::vector<std::string> Problems(const Codes& m, const ChapterPlan& plan) {
  std::vector<std::string> out;
  auto cellName = [](int i) {
    return "cell " + std::to_string(i) + " (row " + std::to_string(i / kMapColumns) + ", column " +
           std::to_string(i % kMapColumns) + ")";
  };
  if (m[plan.start] != plan.startGround) out.push_back("start " + cellName(plan.start) + " is not the start's ground");
  for (auto [cell, code] : plan.named)
    if (m[cell] != code) out.push_back(cellName(cell) + " should hold code " + std::to_string(code));
  for (int i = 0; i < kMapCells; ++i) {
    bool storyCode = m[i] == tile::kCharacter || m[i] == tile::kGrassMonsterFixed || m[i] == tile::kDirtMonsterFixed;
    if (storyCode && !plan.named.count(i)) out.push_back(cellName(i) + " holds a story code the story does not place");
  }

  const Reach r = Explore(m, plan);
  for (int p : r.entered)
    if (OnBorder(p)) out.push_back("the hero can stand on border " + cellName(p) + ": a step could leave the grid");
  for (int i = 0; i < kMapCells; ++i) {
    if (IsBlockingTile(m[i])) continue;
    if (plan.neverEntered.count(i)) {
      bool met = false;
      for (int q : Neighbours(i)) met |= r.entered.count(q) > 0;
      if (!met) out.push_back(cellName(i) + " cannot be reached from the start");
      continue;
    }
    if (IsSpecial(m[i]) ? !r.dealt.count(i) : !r.entered.count(i))
      out.push_back(cellName(i) + " cannot be reached from the start");
  }
  for (auto& [cell, from] : plan.onlyFrom)
    for (int q : Neighbours(cell))
      if (r.entered.count(q) && !from.count(q))
        out.push_back("the chapter's last fight at " + cellName(cell) + " can be met early from " + cellName(q));
  for (int p : r.entered) {
    std::set<int> kinds;
    for (int q : Neighbours(p))
      if (IsMonsterTile(m[q])) kinds.insert(m[q]);
    if (kinds.size() > 1) out.push_back(cellName(p) + " stands next to two kinds of monster at once");
  }
  return out;
}

}  // namespace tq::mapcheck
