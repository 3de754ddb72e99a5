#pragma once

#include <array>
#include <cstdint>

#include "core/element.h"

namespace tq {

struct Game;

/// One enemy's numbers, as the type table and the fixed fights give them.
struct EnemyStats {
  int16_t damage, speed, magicResist, health, armour, experience;  ///< as the GameState enemy fields of the same name
};

/// The fifteen enemy types, weakest first; the picture of type t is "enemy/t".
inline constexpr std::array<EnemyStats, 15> kEnemyTypes = {{
    {10, 12, 0, 30, 0, 20},        // 0 goblin
    {15, 12, 0, 40, 0, 30},        // 1 orc
    {20, 8, 0, 60, 10, 40},        // 2 armoured orc brute
    {30, 25, 5, 50, 0, 100},       // 3 dark elf
    {7, 10, 0, 30, 0, 10},         // 4 giant rat
    {5, 30, 0, 25, 0, 20},         // 5 cave bat
    {15, 20, 0, 80, 0, 40},        // 6 giant spider
    {20, 15, 0, 100, 10, 35},      // 7 skeleton warrior
    {50, 5, 0, 160, 0, 40},        // 8 lightning-fast zombie
    {35, 20, 5, 140, 0, 80},       // 9 ghoul
    {50, 30, 10, 180, 0, 110},     // 10 vampire: drains life
    {70, 25, 20, 120, 30, 150},    // 11 necromancer
    {80, 25, 5, 320, 30, 250},     // 12 cave troll
    {100, 30, 50, 200, 40, 400},   // 13 dragon: burns mana
    {130, 35, 75, 250, 50, 1000},  // 14 Black Dragon: burns mana
}};

constexpr int kVampirePicture = 10;
/// Whether a slot showing picture `p` burns the hero's mana with its blows (the two dragons).
constexpr bool BurnsMana(int p) { return p == 13 || p == 14; }

/// A fight's colours: green on grass (codes 15, 18), brown on dirt (16, 17).
struct ColourScheme {
  Rgb background;  ///< the combat screen Frame7
  Rgb barFrame;    ///< the attack-bar frames Shape1(0..2)
  int hitFlash;    ///< which Image16 picture the hit flash shows
};
inline constexpr ColourScheme kGreenScheme{{0, 192, 0}, {0, 128, 0}, 0};
inline constexpr ColourScheme kBrownScheme{{128, 64, 0}, {192, 64, 0}, 1};

/// Puts enemy picture `picture` with `stats` into slot `slot`, at full health, and shows it.
void FillEnemySlot(Game& game, int slot, int picture, const EnemyStats& stats);

}  // namespace tq
