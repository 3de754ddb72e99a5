#pragma once

#include "core/game_state.h"

namespace tq {

struct Game;

/// The fixed sound cues, by media element.
enum class Cue : int {
  Coins1 = 0,
  FanfareX = 1,
  Punch1 = 2,
  Punch2 = 3,
  Punch3 = 4,
  Attack = 5,
  Fanfare = 6,
  Blok1 = 12,
  Blok2 = 13,
  Przegrana1 = 14,
  Przegrana2 = 15,
  Zakup = 16,
  Eliksir = 17,
  Paraliz = 18,
  Kula = 19,
  Gong = 22,
};

/// Timer13: opens the 23 media behind the progress bar, then enables the start menu.
void LoadMedia(Game& game);
/// "prev" + "play" on the cue's element while sounds are on.
void PlayCue(Game& game, Cue cue);
void PlayPunch(Game& game);
void PlayBlock(Game& game);
void PlayMapMusic(Game& game);
void PlayUndergroundMusic(Game& game);
void PlayFightMusic(Game& game);
void PlayOutro(Game& game);
/// Sends "stop" to the music elements 7..11.
void StopMusic(Game& game);
/// Stops every tune whatever the music switch says (a load, the switch turned off).
void SilenceMusic(Game& game);
/// Map music of the current chapter: surface in 1 and 3, underground in 2 and 4.
void PlayChapterMusic(Game& game);
void ToggleSound(Game& game);
void ToggleMusic(Game& game);

/// The two loudness levels beside the switches (`VolumeKind`): the effects, and the music with the
/// intro and outro tracks.
/// Percent per notch of the mouse wheel over a switch.
constexpr int kVolumeStep = 10;
/// Sets a level (kept to 0..100 percent), gives it to every element of its kind and redraws its bar.
/// The switches keep their meaning: a level of 0 silences without switching off.
void SetVolume(Game& game, VolumeKind kind, int percent);
/// The mouse wheel over a switch: `notches` steps of kVolumeStep up (positive) or down.
void StepVolume(Game& game, VolumeKind kind, int notches);

}  // namespace tq
