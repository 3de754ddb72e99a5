#pragma once

namespace tq {

struct Game;

// Each subsystem installs itself into a new game before start-up runs: it lays out and captions
// its elements (the window's design-time look), and registers its timer and event handlers.
void InstallWorld(Game& game);      ///< map files, grid, movement, tile pictures
void InstallMapEvents(Game& game);  ///< encounters, return from a fight, chapter change, title card
void InstallCombat(Game& game);
void InstallCharacter(Game& game);
void InstallStory(Game& game);
void InstallSave(Game& game);
void InstallPresentation(Game& game);  ///< menus, options, intro, ending
void InstallSound(Game& game);         ///< media loading, cues and music

}  // namespace tq
