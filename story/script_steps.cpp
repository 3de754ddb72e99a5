/*
 * Gives script steps their ways of setting the line to show and changing the game. Say takes the
 * catalogue text under "story." and puts the hero's name for each "{hero}". SayHero puts the name
 * in front instead. CellToGrass replaces a map tile, and AddTo adds to a counter, held at the
 * type's bounds.
 */
#include "story/script_steps.h"

#include <algorithm>
#include <limits>

#include "core/game.h"

namespace tq {

namespace {
constexpr int16_t kGrassTile = 11;

std::string WithHeroName(std::string text, const std::string& heroName) {
  static const std::string kHero = "{hero}";
  // Searching on from just after the inserted name means a name containing "{hero}" is never
  // replaced again. With name "Ala", a match at 0 makes the next search start at 3.
  for (size_t at = text.find(kHero); at != std::string::npos; at = text.find(kHero, at + heroName.size()))
    text.replace(at, kHero.size(), heroName);
  return text;
}
}  // namespace

void Say(Game& game, const std::string& key) {
  game.state.dialogueLine = WithHeroName(game.texts.get("story." + key), game.state.heroName);
}

void SayHero(Game& game, const std::string& key) {
  game.state.dialogueLine = game.state.heroName + game.texts.get("story." + key);
}

void CellToGrass(Game& game, int cell) { game.state.map.setTile(cell, kGrassTile); }

void AddTo(int16_t& field, int amount) { field = clampToInt16(int64_t{field} + amount); }

void AddTo(int32_t& field, int amount) {
  field = static_cast<int32_t>(std::clamp<int64_t>(int64_t{field} + amount, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

}  // namespace tq
