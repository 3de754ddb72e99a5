// Temporary bodies until the menus, intro and ending land; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "presentation/ending.h"
#include "presentation/intro.h"
#include "presentation/menus.h"

namespace tq {
void InstallPresentation(Game&) {}
void ShowSoundIndicators(Game&) {}
void SetDifficultyPanelFromFactor(Game&) {}
void OpenQuitQuestion(Game&) {}
void CloseMenu(Game&) {}
void StartIntro(Game&) {}
void IntroStepTick(Game&) {}
void EndIntro(Game&) {}
void StartEnding(Game&) {}
void EndingScrollTick(Game&) {}
}  // namespace tq
