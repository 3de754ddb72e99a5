#include "presentation/ending.h"

#include "core/game.h"
#include "presentation/sound.h"

namespace tq {

namespace {

constexpr int kOutroTrack = 21;  // "Outro.mp3"
constexpr int kStartTop = 3600;  // just below the panel's lower edge
constexpr int kScrollStep = 15;
constexpr int kCreditsJoin = -2000;         // the congratulation's top where the credits start to follow
constexpr int kCongratulationRest = -4000;  // ... and where it stops
constexpr int kCloseShownAbove = 2000;

}  // namespace

void StartEnding(Game& game) {
  Screen& s = game.screen;
  PlayOutro(game);
  s.Command18.hide();
  s.Label57.top = kStartTop;
  s.Label58.top = kStartTop;
  s.Label57.show();
  s.Frame22.show();
  game.timers.start(TimerId::Timer19);
}

void EndingScrollTick(Game& game) {
  Element& congratulation = game.screen.Label57;
  Element& credits = game.screen.Label58;
  const int t = congratulation.top;
  if (t > kCreditsJoin) {
    congratulation.top -= kScrollStep;
  } else if (t > kCongratulationRest) {
    congratulation.top -= kScrollStep;
    credits.top -= kScrollStep;
  } else if (t < kCongratulationRest) {
    credits.top -= kScrollStep;
  }
  if (credits.top < kCloseShownAbove) game.screen.Command18.show();
}

void AbandonEnding(Game& game) {
  if (!game.screen.Frame22.visible && !game.timers.enabled(TimerId::Timer19)) return;
  game.screen.Frame22.hide();
  game.state.inCombat = false;
  // Nothing scrolls on a closed panel; the clock has no reason to keep ticking.
  game.timers.stop(TimerId::Timer19);
  game.media.send(kOutroTrack, MediaCommand::Stop);
}

void Command18_Click(Game& game) {
  AbandonEnding(game);
  // The story is told: the start menu comes back over its backdrop, as after start-up, and the
  // finished map takes no more keys.
  Screen& s = game.screen;
  game.session.mapLoaded = false;
  s.Image3.hide();
  s.Frame14.show();
  s.Frame2.show();
}

}  // namespace tq
