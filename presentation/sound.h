#pragma once

#include "core/game_state.h"

namespace tq {

struct Game;

/// The fixed sound cues, by media element.
enum class Cue : int {
  Coins1 = 0,       ///< gold gained: a won fight's reward, a character's gift
  FanfareX = 1,     ///< the last enemy of a fight falls
  Punch1 = 2,       ///< the hero's attack hits (one of three punches)
  Punch2 = 3,       ///< second punch
  Punch3 = 4,       ///< third punch
  Attack = 5,       ///< the hero's attack kills an enemy
  Fanfare = 6,      ///< a level is gained
  Blok1 = 12,       ///< a blow is blocked (one of two)
  Blok2 = 13,       ///< second block
  Przegrana1 = 14,  ///< the hero falls
  Przegrana2 = 15,  ///< the death panel opens
  Zakup = 16,       ///< something is bought or handed over
  Eliksir = 17,     ///< a potion is drunk, or the blessing cast
  Paraliz = 18,     ///< paralysis is cast
  Kula = 19,        ///< the magic missile or fire ball is cast
  Gong = 22,        ///< a chapter's title card
};

/// Timer13: opens the 23 media behind the progress bar, then enables the start menu.
void LoadMedia(Game& game);
/// "prev" + "play" on the cue's element while sounds are on.
void PlayCue(Game& game, Cue cue);
/// One of the three punches, at random, as an enemy's blow lands (sounds on).
void PlayPunch(Game& game);
/// One of the two block sounds, at random (sounds on).
void PlayBlock(Game& game);
/// Resumes the surface tune that was playing, or starts one of the two at random (music on).
void PlayMapMusic(Game& game);
/// Resumes or restarts the underground tune, stopping the others (music on).
void PlayUndergroundMusic(Game& game);
/// Pauses the map tune and plays one of the two fight tunes at random (music on).
void PlayFightMusic(Game& game);
/// Plays the ending's track from its start, whatever the switches say.
void PlayOutro(Game& game);
/// Sends "stop" to the music elements 7..11.
void StopMusic(Game& game);
/// Stops every tune whatever the music switch says (a load, the switch turned off).
void SilenceMusic(Game& game);
/// Map music of the current chapter: surface in 1 and 3, underground in 2 and 4.
void PlayChapterMusic(Game& game);
/// Flips the sound effects switch and its indicator.
void ToggleSound(Game& game);
/// Flips the music switch: on starts the fight's or the chapter's music, off silences every tune.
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
