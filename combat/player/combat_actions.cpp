/*
 * Maps the thirteen action numbers to their colours and letter cells. HeadCell and ExtraRow turn
 * an action number into its Label20 head and its row of extras, ActionColour chooses by number
 * range, and the two mark helpers switch a cell between typed and untyped.
 */
#include "combat/player/combat_actions.h"

#include "core/screen.h"

namespace tq {

Rgb ActionColour(int n) {
  // Ranges are 1..3 block, 4..9 attack and 10..11 spell; 12 is red and every other value, 13
  // included, is blue.
  if (n <= 3) return kBlockColour;
  if (n <= 9) return kAttackColour;
  if (n <= 11) return kSpellColour;
  return n == 12 ? kLifeColour : kManaColour;
}

Element& HeadCell(Screen& s, int n) { return s.Label20[n - 1]; }

// The rows are not in Label order: actions 4 and 5 use Label27 and Label28, 6 and 7 use Label25
// and Label26. Any n outside 1..12 falls to Label34.
std::span<Element> ExtraRow(Screen& s, int n) {
  switch (n) {
    case 1:
      return s.Label22;
    case 2:
      return s.Label23;
    case 3:
      return s.Label24;
    case 4:
      return s.Label27;
    case 5:
      return s.Label28;
    case 6:
      return s.Label25;
    case 7:
      return s.Label26;
    case 8:
      return s.Label29;
    case 9:
      return s.Label30;
    case 10:
      return s.Label31;
    case 11:
      return s.Label32;
    case 12:
      return s.Label33;
    default:
      return s.Label34;
  }
}

void MarkTyped(Element& cell) { cell.sunken = true; }

void MarkUntyped(Element& cell, Rgb colour) {
  cell.sunken = false;
  cell.back = colour;
}

}  // namespace tq
