#include "presentation/sound.h"

#include <algorithm>

#include "core/game.h"
#include "presentation/menus.h"

namespace tq {

namespace {

constexpr int kFight1 = 7, kFight2 = 8, kSurface1 = 9, kSurface2 = 10, kUnderground = 11;
constexpr int kIntro = 20, kOutro = 21;

void Send(Game& g, int element, MediaCommand c) { g.media.send(element, c); }

/// Rewind + play: a sound started from its beginning even if it is still playing.
void Restart(Game& g, int element) {
  Send(g, element, MediaCommand::Prev);
  Send(g, element, MediaCommand::Play);
}

/// Halts a tune and takes it back to its start, rewinding only one that has moved.
void StopAndRewind(Game& g, int element) {
  Send(g, element, MediaCommand::Stop);
  if (g.media.position(element) != 0) Send(g, element, MediaCommand::Prev);
}

/// A tune that was started and has not played to its end: "play" resumes it where it halted.
bool Unfinished(const Game& g, int element) { return g.media.position(element) != g.media.length(element); }

}  // namespace

void LoadMedia(Game& game) {
  game.timers.stop(TimerId::Timer13);
  for (int i = 0; i < kMediaCount; ++i) game.media.setFile(i, game.files.find(kMediaFiles[i], "media").string());
  Screen& s = game.screen;
  for (int i = 0; i < kMediaCount; ++i) {
    Send(game, i, MediaCommand::Open);
    s.ProgressBar1.value = static_cast<int>(roundHalfEven(100.0 * i / (kMediaCount - 1)));
  }
  s.ProgressBar1.hide();
  s.Label45.hide();
  for (Element* b : {&s.Command1, &s.Command2, &s.Command3}) b->enabled = true;
}

void PlayCue(Game& game, Cue cue) {
  if (game.state.soundOn) Restart(game, static_cast<int>(cue));
}

void PlayPunch(Game& game) {
  if (!game.state.soundOn) return;
  const double x = game.Rnd() * 10;
  Restart(game, x <= 3 ? 2 : x <= 6 ? 3 : 4);
}

void PlayBlock(Game& game) {
  if (!game.state.soundOn) return;
  const double x = game.Rnd() * 10;
  Restart(game, x <= 5 ? static_cast<int>(Cue::Blok1) : static_cast<int>(Cue::Blok2));
}

void PlayMapMusic(Game& game) {
  if (!game.state.musicOn) return;
  for (int e : {kFight1, kFight2, kUnderground}) StopAndRewind(game, e);
  int16_t& current = game.state.currentMusic;
  if ((current == kSurface1 || current == kSurface2) && Unfinished(game, current)) {
    Send(game, current, MediaCommand::Play);
    return;
  }
  const double x = game.Rnd() * 10;
  current = static_cast<int16_t>(x <= 5 ? kSurface1 : kSurface2);
  Restart(game, current);
}

void PlayUndergroundMusic(Game& game) {
  if (!game.state.musicOn) return;
  for (int e : {kFight1, kFight2, kSurface1, kSurface2}) StopAndRewind(game, e);
  int16_t& current = game.state.currentMusic;
  if (current == kUnderground && Unfinished(game, kUnderground)) {
    Send(game, kUnderground, MediaCommand::Play);
    return;
  }
  Restart(game, kUnderground);
  current = kUnderground;
}

void PlayFightMusic(Game& game) {
  if (!game.state.musicOn) return;
  // Before the first map tune `currentMusic` is 0, which names the coin sound, not a tune: only a
  // music element is paused.
  const int current = game.state.currentMusic;
  if (current >= kFight1 && current <= kUnderground) Send(game, current, MediaCommand::Pause);
  const double x = game.Rnd() * 10;
  Send(game, x <= 5 ? kFight1 : kFight2, MediaCommand::Play);
}

void PlayOutro(Game& game) { Restart(game, kOutro); }

void StopMusic(Game& game) {
  if (!game.state.musicOn) return;
  for (int e = kFight1; e <= kUnderground; ++e) Send(game, e, MediaCommand::Stop);
}

void SilenceMusic(Game& game) {
  for (int e = kFight1; e <= kUnderground; ++e) Send(game, e, MediaCommand::Stop);
}

void PlayChapterMusic(Game& game) {
  switch (game.state.chapter) {
    case 1:
    case 3:
      PlayMapMusic(game);
      break;
    case 2:
    case 4:
      PlayUndergroundMusic(game);
      break;
    default:
      break;  // no chapter yet: nothing to play
  }
}

void SetVolume(Game& game, VolumeKind kind, int percent) {
  percent = std::clamp(percent, 0, 100);
  const bool music = kind == VolumeKind::Music;
  (music ? game.session.musicVolume : game.session.effectsVolume) = percent;
  // Loudness is heard roughly as the square of the amplitude: half way sounds half as loud.
  const double gain = (percent / 100.0) * (percent / 100.0);
  for (int e = 0; e < kMediaCount; ++e) {
    const bool isMusic = (e >= kFight1 && e <= kUnderground) || e == kIntro || e == kOutro;
    if (isMusic == music) game.media.setVolume(e, gain);
  }
  ShowVolumeLevels(game);
}

void StepVolume(Game& game, VolumeKind kind, int notches) {
  const int now = kind == VolumeKind::Music ? game.session.musicVolume : game.session.effectsVolume;
  // From an odd level (a slider) the first notch lands on the step grid.
  const int base = notches > 0 ? now / kVolumeStep * kVolumeStep : (now + kVolumeStep - 1) / kVolumeStep * kVolumeStep;
  SetVolume(game, kind, base + notches * kVolumeStep);
}

void ToggleSound(Game& game) {
  game.state.soundOn = !game.state.soundOn;
  ShowSoundIndicators(game);
}

void ToggleMusic(Game& game) {
  GameState& st = game.state;
  if (!st.musicOn) {
    st.musicOn = true;
    ShowSoundIndicators(game);
    if (st.inCombat)
      PlayFightMusic(game);
    else
      PlayChapterMusic(game);
  } else {
    st.musicOn = false;
    ShowSoundIndicators(game);
    SilenceMusic(game);
  }
}

}  // namespace tq
