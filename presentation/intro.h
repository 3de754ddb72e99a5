#pragma once

namespace tq {

struct Game;

void StartIntro(Game& game);
/// Timer17: one step of the cut-scene.
void IntroStepTick(Game& game);
void EndIntro(Game& game);

}  // namespace tq
