#pragma once

namespace tq {

struct Game;

/// The player's pause: every timer stands still and a "Pauza" banner shows; nothing else changes.
void Pause(Game& game);
/// Ends the pause: the timers go on from where they stood.
void Resume(Game& game);
/// Whether the player's pause is on.
bool Paused(const Game& game);
/// Adds the banner element (start-up).
void InstallPause(Game& game);

}  // namespace tq
