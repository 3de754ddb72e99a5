#pragma once

namespace tq {

struct Game;

/// "ZOSTAJĘ": the player stays; the question goes away.
void Command7_Click(Game& game);
/// "Wychodzę": the program ends at once, nothing saved.
void Command6_Click(Game& game);

}  // namespace tq
