#pragma once

namespace tq {

struct Game;
struct Screen;
struct Element;

// One mode at a time. The map stays drawn under the menus and panels, but only the map itself
// takes map keys: a panel that waits for the player (the shop, the character panel of a level-up,
// the save, load, difficulty and quit panels, the title card, the intro, the ending) keeps the
// hero where he is, so no fight, conversation or second shop visit can start under it.

/// A panel over the map that waits for the player is shown.
bool PanelOverMap(const Screen& s);
/// The uppermost such panel on screen, or nullptr.
Element* TopPanelOverMap(const Screen& s);
/// The panel that keeps the hero from walking: the uppermost panel over a live map (one that is
/// loaded, with no fight and no conversation on it), or nullptr.
Element* PanelHoldingHero(const Game& game);
/// Map keys walk, talk, shop and fight: a map is live, no fight, no conversation, no panel over it.
bool MapKeysLive(const Game& game);
/// A level-up (its points, or the special ability of its level) waits on the character panel.
bool LevelUpWaiting(const Screen& s);

}  // namespace tq
