#pragma once

namespace tq {

struct Game;

/// Redraws the sound and music switch indicators Shape4(0..1).
void ShowSoundIndicators(Game& game);
/// Redraws the loudness bars under the switches and their tool tips.
void ShowVolumeLevels(Game& game);
/// Sets the difficulty panel from `difficultyFactor` (loading a game).
void SetDifficultyPanelFromFactor(Game& game);
/// Shows the quit confirmation; like the death screen's route it also hides the entries
/// "Zapisz gre", "wczytaj gre" and "Wyjdz z gry" and stops Timer10.
void OpenQuitQuestion(Game& game);
/// Hides the pop-up menu entries and stops Timer10 (also Timer10's tick).
void CloseMenu(Game& game);

/// Pointer over the menu handle: shows the four entries and starts Timer10, outside fights and talks.
void Label37_MouseMove(Game& game);
/// Pointer over "Zapisz gre", "wczytaj gre" or "Wyjdz z gry": the menu stays one more full second.
void HoldMenu(Game& game);
/// "Zapisz gre": closes the menu and opens the save panel.
void Label38_Click(Game& game);
/// "wczytaj gre": closes the menu and opens the load panel.
void Label39_Click(Game& game);
/// "Wyjdz z gry": closes the menu and asks whether to quit.
void Label40_Click(Game& game);
/// "ustaw poz.t.": closes the menu and shows the difficulty panel.
void Label46_Click(Game& game);
/// "Dźwięki": switches sound effects.
void Label43_Click(Game& game);
/// "Muzyka": switches music.
void Label44_Click(Game& game);

}  // namespace tq
