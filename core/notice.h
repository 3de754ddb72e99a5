#pragma once

#include <string>

namespace tq {

struct Game;

/// How long a notice stays when the player does nothing, in ms (the interval of NoticeTimer).
constexpr int kNoticeMs = 6000;

/// Shows one short Polish line to the player (a refused file, a failed save) in the notice box
/// above the map. It gives way by itself after `kNoticeMs`, or at once on the player's next key
/// or click, which then does its usual job; the next notice replaces it.
void ShowNotice(Game& game, const std::string& text);
/// Hides the notice box.
void HideNotice(Game& game);
/// The notice box is up.
bool NoticeShown(const Game& game);
/// The box, its click, its timer, and its giving way to the next input.
void InstallNotice(Game& game);

}  // namespace tq
