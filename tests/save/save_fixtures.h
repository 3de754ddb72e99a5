// Two games to save: a hero just created and one deep into the story.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.h"

namespace tq::test {

/// A file's whole content, byte for byte; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A hero as creation leaves him: chapter 1, level 1, on cell 34 of a walled meadow under fog.
inline void MakeFreshHero(Game& g) {
  GameState& st = g.state;
  st.heroName = "Bohaterus";
  st.chapter = 1;
  st.level = 1;
  st.playerCell = 34;
  st.strength = 8;
  st.endurance = 6;
  st.intelligence = 7;
  st.maxLife = 18;
  st.maxMana = 7;
  st.experience = 0;
  st.nextLevelExperience = 100;
  st.portraitIndex = 2;
  for (int i = 0; i < kMapCells; ++i) {
    const int row = i / kMapColumns, col = i % kMapColumns;
    const bool edge = row == 0 || row == kMapRows - 1 || col == 0 || col == kMapColumns - 1;
    st.map.setTile(i, edge ? 13 : 11);
    st.map.fog[i] = true;
  }
  for (int c : {34, 33, 35, 1, 0, 2, 67, 66, 68}) st.map.fog[c] = false;
  st.map.setTile(100, 15);
  st.map.setTile(140, 19);
  g.session.mapLoaded = true;
}

/// Chapter 3, level 14, a custom difficulty, all four equipment slots filled, abilities, flags,
/// every tile code somewhere on the map and a patchy fog; the name has Polish letters.
inline void MakeLateGame(Game& g) {
  GameState& st = g.state;
  st.heroName = "Zbigniew Łęcki";
  st.chapter = 3;
  st.level = 14;
  st.gold = 1234;
  st.playerCell = 301;
  st.strength = 25;
  st.endurance = 31;
  st.intelligence = 22;
  st.maxLife = 93;
  st.maxMana = 22;
  st.experience = 9876;
  st.nextLevelExperience = 10500;
  st.portraitIndex = 3;
  st.soundOn = false;
  st.musicOn = true;
  st.difficultyFactor = 87;
  st.weaponBonus = 12;
  st.armourBonus = 9;
  st.vitalityItemBonus = 14;
  st.spellItemBonus = 6;
  st.weaponKind = 2;
  st.armourKind = 4;
  st.vitalityItemKind = 7;
  st.spellItemKind = 11;
  st.lifePotions = 5;
  st.manaPotions = 3;
  for (int f : {0, 2, 4, 5, 9, 17, 33, 100}) st.storyFlags[f] = true;
  for (int a : {0, 1, 3, 7, 8}) st.abilities[a] = true;
  for (int i = 0; i < kMapCells; ++i) {
    st.map.setTile(i, static_cast<int16_t>((i * 7) % kTileCodeCount));
    st.map.fog[i] = (i % 3) == 0;
  }
  st.map.setTile(301, 0);   // the hero stands on plain dirt
  st.map.picture[12] = 18;  // a monster (code 15) mid-step: the file keeps its code, not the frame shown
  g.session.mapLoaded = true;
}

}  // namespace tq::test
