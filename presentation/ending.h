#pragma once

namespace tq {

struct Game;

void StartEnding(Game& game);
/// Timer19: one scroll step of the congratulation text and the credits.
void EndingScrollTick(Game& game);

}  // namespace tq
