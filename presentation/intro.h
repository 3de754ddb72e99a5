#pragma once

namespace tq {

struct Game;

/// Number of steps of the cut-scene; the step with this number ends it.
constexpr int kIntroLastStep = 83;

/// "Nowa gra": shows the intro panel with its picture, plays the intro track, starts the step clock.
void StartIntro(Game& game);
/// Timer17: one step of the cut-scene.
void IntroStepTick(Game& game);
/// The skip button and the last step: hides the intro and opens hero creation.
void EndIntro(Game& game);
/// Puts the intro panel and its content back to how the cut-scene begins.
void LayOutIntroPanel(Game& game);

}  // namespace tq
