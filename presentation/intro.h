#pragma once

#include "core/game_state.h"

namespace tq {

struct Game;

/// "Nowa gra": shows the intro panel with its picture, plays the intro track, starts the step clock.
void StartIntro(Game& game);
/// Timer17: one step of the cut-scene.
void IntroStepTick(Game& game);
/// The skip button and the last step: hides the intro and opens hero creation.
void EndIntro(Game& game);
/// Puts the intro panel and its content back to how the cut-scene begins.
void LayOutIntroPanel(Game& game);

}  // namespace tq
