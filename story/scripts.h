#pragma once

namespace tq {

struct Game;

// The nine character scripts. Each runs the step `dialogueStep`: it sets `dialogueLine` (or
// leaves it when the step only closes), performs the step's effects and may close.

/// Chapter 1, cell 100: the first guide, who teaches the fight and hands out 100 gold.
void FirstGuideScript(Game& game);
/// Chapter 1, cell 39: the second guide, with the rest of the combat lore.
void SecondGuideScript(Game& game);
/// Chapter 1, cell 611: Arivend, whose hut a dark elf holds (flags 1 and 0).
void ArivendScript(Game& game);
/// Chapter 1, cell 592: Conger the alchemist, who gives two potions of each kind.
void CongerScript(Game& game);
/// Chapter 1, cell 64: the border guard, who lets an experienced hero pass (flags 3 and 2).
void BorderGuardScript(Game& game);
/// Chapter 2, cell 152: Tomicend, trapped in the caves by a monster (flags 5 and 4).
void TomicendScript(Game& game);
/// Chapter 2, cell 625: Pespnus by the way out of the caves, with four life potions.
void PespnusCavesScript(Game& game);
/// Chapter 3, cell 594: Pespnus again, who sends the hero to his merchant friend (flags 7 and 6).
void PespnusForestScript(Game& game);
/// Chapter 3, cell 285: Musyjin the mage, the two focusing stones and the portal (flags 8, 9, 10).
void MusyjinScript(Game& game);

}  // namespace tq
