#pragma once

#include <span>

#include "core/element.h"

namespace tq {

struct Screen;

/// The thirteen combat actions: 1..3 block slot 0..2, 4..9 the two attacks on each slot,
/// 10..11 the two spells, 12 the life potion, 13 the mana potion.
constexpr int kActionCount = 13;

constexpr Rgb kBlockColour{255, 128, 0};     ///< orange
constexpr Rgb kAttackColour{128, 255, 128};  ///< green
constexpr Rgb kSpellColour{255, 128, 255};   ///< purple
constexpr Rgb kLifeColour{255, 128, 128};    ///< red
constexpr Rgb kManaColour{128, 128, 255};    ///< blue

/// Background of every cell of action `n` (1..13), head and extras alike.
Rgb ActionColour(int n);
/// The head cell of action `n`: Label20(n - 1).
Element& HeadCell(Screen& s, int n);
/// The row of extra cells of action `n`, in typing order (Label22..Label34).
std::span<Element> ExtraRow(Screen& s, int n);
/// First (`second` false) or second attack action on enemy slot `slot`: 2 * slot + 4 or + 5.
constexpr int AttackAction(int slot, bool second) { return 2 * slot + 4 + (second ? 1 : 0); }
/// The enemy slot an attack action (4..9) strikes.
constexpr int AttackTarget(int n) { return (n - 4) / 2; }

/// Marks a cell typed: sunken.
void MarkTyped(Element& cell);
/// Marks a cell untyped: flat, with the action's colour `colour` again.
void MarkUntyped(Element& cell, Rgb colour);

}  // namespace tq
