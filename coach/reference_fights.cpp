#include "coach/reference_fights.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/game.h"

namespace tq {

namespace {

// The hero's columns after the fight's place, in the file's order.
constexpr int16_t SavedFields::*kHeroColumns[] = {
    &SavedFields::level,          &SavedFields::strength,    &SavedFields::endurance,
    &SavedFields::intelligence,   &SavedFields::maxLife,     &SavedFields::maxMana,
    &SavedFields::weaponBonus,    &SavedFields::armourBonus, &SavedFields::vitalityItemBonus,
    &SavedFields::spellItemBonus, &SavedFields::lifePotions, &SavedFields::manaPotions};

template <size_t N>
std::string switches(const auto& row) {
  std::string s;
  for (size_t i = 0; i < N; ++i) s += row[i] ? '1' : '0';
  return s;
}

template <size_t N>
bool readSwitches(const std::string& text, auto& row) {
  if (text.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (text[i] != '0' && text[i] != '1') return false;
    row[i] = text[i] == '1';
  }
  return true;
}

}  // namespace

std::vector<SimulatedFight> LoadReferenceFights(const std::filesystem::path& file) {
  std::vector<SimulatedFight> fights;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    SimulatedFight f;
    row >> f.chapter >> f.cell >> f.code;
    for (auto column : kHeroColumns) row >> f.hero.*column;
    std::string abilities, spells;
    row >> abilities >> spells;
    // A torn or foreign file gives no fights rather than wrong ones.
    if (!row || !readSwitches<11>(abilities, f.hero.abilities) || !readSwitches<4>(spells, f.spellUsable)) return {};
    f.hero.chapter = static_cast<int16_t>(f.chapter);
    fights.push_back(f);
  }
  return fights;
}

std::string ReferenceFightsText(const std::vector<SimulatedFight>& fights) {
  std::ostringstream out;
  out << "# The defining fights and the hero a reference playthrough brought to each (docs/balance.md).\n"
         "# Written by scripts/balance --heroes; do not edit by hand.\n"
         "# chapter cell code level strength endurance intelligence maxLife maxMana weaponBonus\n"
         "# armourBonus vitalityItemBonus spellItemBonus lifePotions manaPotions abilities spells\n";
  for (const SimulatedFight& f : fights) {
    out << f.chapter << '\t' << f.cell << '\t' << f.code;
    for (auto column : kHeroColumns) out << '\t' << f.hero.*column;
    out << '\t' << switches<11>(f.hero.abilities) << '\t' << switches<4>(f.spellUsable) << '\n';
  }
  return out.str();
}

std::vector<SimulatedFight> FightsAhead(const Game& game, const std::vector<SimulatedFight>& all) {
  const GameState& state = game.state;
  const bool onMap = game.session.mapLoaded;
  const int chapter = onMap ? std::max<int>(1, state.chapter) : 1;
  std::vector<SimulatedFight> ahead;
  for (const SimulatedFight& f : all)
    if (f.chapter == chapter && (!onMap || state.map.code[f.cell] == f.code)) ahead.push_back(f);
  if (!ahead.empty()) return ahead;
  // The chapter's fights are behind: the next chapter's lie ahead (after the last, the last's).
  for (int next : {chapter + 1, chapter}) {
    for (const SimulatedFight& f : all)
      if (f.chapter == next) ahead.push_back(f);
    if (!ahead.empty()) return ahead;
  }
  return ahead;
}

}  // namespace tq
