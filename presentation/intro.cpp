#include "presentation/intro.h"

#include <algorithm>
#include <array>
#include <string>

#include "character/creation.h"
#include "core/game.h"
#include "core/layout.h"

namespace tq {

namespace {

constexpr int kIntroTrack = 20;  // "Intro.mp3"
constexpr int kFirstStepDelay = 15000;
constexpr int kDialogueSteps = 28;  // steps 0..27 each show one line
/// Time to the next step after each dialogue step, in ms.
constexpr std::array<int, kDialogueSteps> kDialogueNext = {4000, 4000, 14500, 1500, 1000, 1000,  600,  1200, 4000, 2500,
                                                           1500, 500,  3000,  8500, 1500, 2500,  3500, 1000, 3000, 3500,
                                                           3000, 8000, 1500,  2000, 5000, 13500, 5000, 3000};
constexpr int kQuickStep = 200;
constexpr int kShrinkHeight = 242, kShrinkWidth = 450;

constexpr int kPanelLeft = 1320, kPanelTop = 1440, kPanelWidth = 9135, kPanelHeight = 4935;
constexpr int kTitleTop = 1500, kCreditTop = 840;

// clang-format off
// The intro panel as the window first opens: black, the animated picture (300 × 200 pixels shown
// one to one) above the dialogue line, and the title waiting black on black where the picture
// was; it is shown when the picture goes.
constexpr ElementStyle kIntroLayout[] = {
    {.element = "Frame20", .left = kPanelLeft, .top = kPanelTop, .width = kPanelWidth, .height = kPanelHeight, .back = Rgb{0, 0, 0}},
    {.element = "WebBrowser1", .left = (kPanelWidth - 4500) / 2, .top = 240, .width = 4500, .height = 3000, .visible = true},
    {.element = "Label55", .left = 240, .top = 3390, .width = kPanelWidth - 480, .height = 900, .caption = "", .fontSize = 10, .wordWrap = true, .align = Align::Center, .fore = Rgb{255, 255, 0}, .transparent = true},
    {.element = "Label54", .left = 0, .top = kTitleTop, .width = kPanelWidth, .height = 2000, .caption = "Tapquest\nRPG", .fontSize = 40, .bold = true, .wordWrap = true, .align = Align::Center, .fore = Rgb{0, 0, 0}, .transparent = true, .visible = false},
    {.element = "Command19", .left = kPanelWidth - 2040 - 120, .top = kPanelHeight - 420 - 120, .width = 2040, .height = 420, .caption = "Pomiń intro->", .visible = true},
};
// clang-format on

void setNext(Game& game, int ms) { game.timers.setInterval(TimerId::Timer17, ms); }

}  // namespace

void LayOutIntroPanel(Game& game) { ApplyLayout(game.screen, game.texts, kIntroLayout); }

void StartIntro(Game& game) {
  // A second "Nowa gra" (the start menu comes back when loading is cancelled) replays the whole
  // cut-scene: panel, step count and first delay as on the first run.
  LayOutIntroPanel(game);
  game.state.introStep = 0;
  game.screen.WebBrowser1.picture = "intro.gif";
  game.screen.Frame20.show();
  game.media.send(kIntroTrack, MediaCommand::Play);
  game.timers.setInterval(TimerId::Timer17, kFirstStepDelay);
  game.timers.restart(TimerId::Timer17);
}

void IntroStepTick(Game& game) {
  Screen& s = game.screen;
  // A count from outside the cut-scene (nothing of the game sets one) starts it from its first step.
  const int step = std::max<int>(0, game.state.introStep);
  // The count moves on before the step runs, so that the last step, which ends the intro, leaves
  // it at 0 like a skip does.
  game.state.introStep = static_cast<int16_t>(step + 1);

  if (step < kDialogueSteps) {
    s.Label55.caption = game.texts.get("intro.line." + std::to_string(step));
    setNext(game, kDialogueNext[step]);
  } else if (step == 28) {
    s.WebBrowser1.hide();
    s.Label54.show();
    setNext(game, kQuickStep);
  } else if (step <= 38) {
    // The title fades in to its full red in ten steps.
    const int k = step - 28;
    s.Label54.fore = {static_cast<uint8_t>(25 * k), static_cast<uint8_t>(4 * k), static_cast<uint8_t>(3 * k)};
  } else if (step == 39) {
    setNext(game, 6000);
  } else if (step == 40) {
    s.Label54.top = kCreditTop;
    s.Label54.fore = {255, 255, 255};
    s.Label54.fontSize = 16;
    s.Label54.caption = game.texts.get("intro.music_credit");
    setNext(game, 6000);
  } else if (step == 41) {
    s.Label54.caption.clear();
    s.Command19.hide();
    setNext(game, kQuickStep);
  } else if (step <= 61) {
    s.Frame20.height -= kShrinkHeight;
    s.Frame20.top += kShrinkHeight / 2;
  } else if (step <= 81) {
    s.Frame20.width -= kShrinkWidth;
    s.Frame20.left += kShrinkWidth / 2;
  } else if (step == 82) {
    setNext(game, 5000);
  } else {
    EndIntro(game);
  }
}

void EndIntro(Game& game) {
  game.screen.Frame20.hide();
  game.screen.WebBrowser1.picture.clear();
  ShowCharacterPanel(game);
  game.state.introStep = 0;
  game.timers.stop(TimerId::Timer17);
  game.media.send(kIntroTrack, MediaCommand::Stop);
}

}  // namespace tq
