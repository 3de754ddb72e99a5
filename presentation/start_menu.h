#pragma once

namespace tq {

struct Game;

/// "Nowa gra": hides the start menu and plays the intro.
void Command1_Click(Game& game);
/// "Wczytaj grę": hides the start menu and opens the load panel.
void Command2_Click(Game& game);
/// "Wyjście": ends the program.
void Command3_Click(Game& game);

}  // namespace tq
