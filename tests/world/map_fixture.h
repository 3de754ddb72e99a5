#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/game_state.h"

namespace tq::test {

using Codes = std::array<int16_t, kMapCells>;

/// A map with a closed border of trees around plain grass (the hero can walk anywhere inside).
inline Codes FencedMeadow() {
  Codes c{};
  for (int i = 0; i < kMapCells; ++i) {
    int r = i / kMapColumns, col = i % kMapColumns;
    c[i] = (r == 0 || r == kMapRows - 1 || col == 0 || col == kMapColumns - 1) ? 13 : 11;
  }
  return c;
}

/// 660 codes drawn from a seeded generator, every code 0..22 present.
inline Codes RandomCodes(uint32_t seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> code(0, 22);
  Codes c{};
  for (auto& v : c) v = static_cast<int16_t>(code(gen));
  for (int i = 0; i < 23; ++i) c[i * 7] = static_cast<int16_t>(i);
  return c;
}

/// The codes as the game writes a map: `perLine` values to a line, separated by `sep`.
inline std::string MapText(const Codes& c, int perLine, const std::string& sep = ",") {
  std::string s;
  for (int i = 0; i < kMapCells; ++i) {
    s += std::to_string(c[i]);
    s += (i + 1) % perLine == 0 ? "\n" : sep;
  }
  return s;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace tq::test
