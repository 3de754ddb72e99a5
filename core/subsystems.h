#pragma once

namespace tq {

struct Game;

// Each subsystem installs itself into a new game before start-up runs: it lays out and captions
// its elements (the window's design-time look), and registers its timer and event handlers.
void InstallWorld(Game& game);         ///< map files, grid, movement, tile pictures
void InstallMapEvents(Game& game);     ///< encounters, return from a fight, chapter change, title card
void InstallCombat(Game& game);        ///< fight panel, letter cells, end panels, combat timers
void InstallCharacter(Game& game);     ///< creation, sheet, equipment, abilities, merchant
void InstallStory(Game& game);         ///< the dialogue panel and its typing timer
void InstallSave(Game& game);          ///< the save and load panels
void InstallPresentation(Game& game);  ///< menus, options, intro, ending
void InstallSound(Game& game);         ///< media loading, cues and music

}  // namespace tq
