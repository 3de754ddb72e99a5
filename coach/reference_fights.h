#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/fight_simulator.h"

namespace tq {

struct Game;

/// The file of the reference playthrough's heroes, in the data folder "coach".
constexpr const char* kReferenceFightsFile = "reference_fights.tsv";

/// The defining fights of the story (docs/balance.md), each with the hero a reference playthrough
/// brought to it, in the story's order. Empty when the file is missing or unreadable.
std::vector<SimulatedFight> LoadReferenceFights(const std::filesystem::path& file);
/// The file's text for `fights`: what the balance tool writes and `LoadReferenceFights` reads.
std::string ReferenceFightsText(const std::vector<SimulatedFight>& fights);
/// The fights the hero still has before him: the current chapter's whose monster still stands on
/// the map, or once they are behind the next chapter's (before a map is loaded, chapter 1's).
std::vector<SimulatedFight> FightsAhead(const Game& game, const std::vector<SimulatedFight>& all);

}  // namespace tq
