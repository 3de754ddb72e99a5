// Temporary bodies until the sound routines land; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "presentation/sound.h"

namespace tq {
void InstallSound(Game&) {}
void LoadMedia(Game&) {}
void PlayCue(Game&, Cue) {}
void PlayPunch(Game&) {}
void PlayBlock(Game&) {}
void PlayMapMusic(Game&) {}
void PlayUndergroundMusic(Game&) {}
void PlayFightMusic(Game&) {}
void PlayOutro(Game&) {}
void StopMusic(Game&) {}
void PlayChapterMusic(Game&) {}
void ToggleSound(Game&) {}
void ToggleMusic(Game&) {}
}  // namespace tq
