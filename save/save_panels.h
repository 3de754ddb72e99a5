#pragma once

namespace tq {

struct Game;
struct SlotContents;

/// Shows the save panel with emptied previews.
void OpenSavePanel(Game& game);
/// Shows the load panel with emptied previews.
void OpenLoadPanel(Game& game);

/// The save panel's three preview lines (Label41(2..4)) for a slot's contents: chapter, level and
/// gold of a valid file, "Uszkodzony zapis" for a damaged one, nothing for an empty slot.
void ShowSavePreview(Game& game, const SlotContents& slot);
/// The same on the load panel's lines Label41(7), (6), (5).
void ShowLoadPreview(Game& game, const SlotContents& slot);

/// A slot chosen on the save panel: its preview.
void List1_Click(Game& game);
/// A slot chosen on the load panel: its preview.
void List2_Click(Game& game);
/// "Zapisz grę": saves into the chosen slot; a refused or failed save says so in one line.
void Command8_Click(Game& game);
/// "Wczytaj grę": loads the chosen slot; a damaged one is refused with a line saying so.
void Command9_Click(Game& game);
/// "Anuluj" on the load panel; back to the start menu when no game runs yet.
void Command10_Click(Game& game);
/// "Anuluj" on the save panel.
void Command11_Click(Game& game);

}  // namespace tq
