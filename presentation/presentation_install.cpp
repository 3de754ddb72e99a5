// The menus', options', intro's and ending's elements as the window first shows them, and their
// handlers.
#include <string>

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/layout.h"
#include "core/subsystems.h"
#include "core/text_layout.h"
#include "presentation/difficulty.h"
#include "presentation/ending.h"
#include "presentation/intro.h"
#include "presentation/menus.h"
#include "presentation/parchment.h"
#include "presentation/presentation_layout.h"
#include "presentation/quit_question.h"
#include "presentation/sound.h"
#include "presentation/start_menu.h"
#include "presentation/stats_screen.h"

namespace tq {

namespace {

void layOutStartScreen(Game& game) {
  Screen& s = game.screen;
  s.addExtra("StartMenuTitle", &s.Frame2, ElementKind::Label);
  Element& name = s.addExtra("BackdropTitle", &s.Frame14, ElementKind::Label);
  Element& motto = s.addExtra("BackdropMotto", &s.Frame14, ElementKind::Label);
  ApplyLayout(s, game.texts, kStartScreenLayout);
  // The backdrop covers the status area while no game runs, its title strip across the window.
  s.Frame14.move(0, 7200, s.Form1.width, s.Form1.height - 7200);
  name.width = s.Form1.width;
  motto.width = s.Form1.width;
}

void layOutMenu(Game& game) {
  Screen& s = game.screen;
  ApplyLayout(s, game.texts, kMenuLayout);
  // The switches' indicators are drawn around their captions.
  for (int i = 0; i < 2; ++i) {
    const Element& caption = i == 0 ? s.Label43 : s.Label44;
    Element& ring = s.Shape4[i];
    ring.move(caption.left - 60, caption.top - 45, caption.width + 120, caption.height + 90);
    // The loudness under the switch: a dark track and its golden filled part.
    const std::string index = "(" + std::to_string(i) + ")";
    Element& track = s.addExtra("VolumeTrack" + index, nullptr, ElementKind::Shape, &ring);
    track.move(ring.left, ring.top + ring.height + 30, ring.width, 60);
    track.back = {40, 32, 24};
    track.borderColor = {120, 100, 70};
    Element& level = s.addExtra("Volume" + index, nullptr, ElementKind::Shape, &track);
    level.move(track.left, track.top, track.width, track.height);
    level.back = kGold;
    level.borderColor = kGold;
  }
}

void layOutDifficulty(Game& game) {
  Screen& s = game.screen;
  s.addExtra("DifficultySuggestion", &s.Frame16, ElementKind::Label);
  s.addExtra("ApplySuggestion", &s.Frame16, ElementKind::Button);
  ApplyLayout(s, game.texts, kDifficultyLayout);
}

void layOutEnding(Game& game) {
  Screen& s = game.screen;
  s.addExtra("EndingMark", &s.Frame22, ElementKind::Label);
  ApplyLayout(s, game.texts, kEndingLayout);
  // Each label is as tall as its text: the congratulation must be gone above the panel once it
  // rests at -4000, before the credits climb past it.
  Element& congratulation = s.Label57;
  congratulation.height = WrappedTextHeight(congratulation.caption, congratulation.width, 8, true);
  s.Label58.height = WrappedTextHeight(game.texts.get("ending.credits"), s.Label58.width, 8, false);
}

void registerHandlers(Game& game) {
  Events& ev = game.events;
  game.timers.setHandler(TimerId::Timer10, CloseMenu);
  game.timers.setHandler(TimerId::Timer17, IntroStepTick);
  game.timers.setHandler(TimerId::Timer19, EndingScrollTick);
  // The buttons and menu entries whose click runs one routine of the game.
  struct ClickRoutine {
    const char* element;
    void (*routine)(Game&);
  };
  static constexpr ClickRoutine kClicks[] = {
      {"Command1", Command1_Click},
      {"Command2", Command2_Click},
      {"Command3", Command3_Click},
      {"Label38", Label38_Click},
      {"Label39", Label39_Click},
      {"Label40", Label40_Click},
      {"Label46", Label46_Click},
      {"Label43", Label43_Click},
      {"Label44", Label44_Click},
      {"Command15", Command15_Click},
      {"ApplySuggestion", ApplyDifficultySuggestion},
      {"Command7", Command7_Click},
      {"Command6", Command6_Click},
      {"Command19", EndIntro},
      {"Command18", Command18_Click},
  };
  for (const ClickRoutine& c : kClicks) ev.onClick(c.element, [routine = c.routine](Game& g, int) { routine(g); });

  ev.onMouseMove("Label37", [](Game& g, int) { Label37_MouseMove(g); });
  for (const char* held : {"Label38", "Label39", "Label40"}) ev.onMouseMove(held, [](Game& g, int) { HoldMenu(g); });
  // The indicator's ring around a caption is part of its switch.
  ev.onClick("Shape4", [](Game& g, int i) { i == 0 ? Label43_Click(g) : Label44_Click(g); });
  // The wheel over a switch, its ring or its bar sets the loudness beside it.
  auto volume = [&ev](const std::string& base, int fixed) {
    ev.onWheel(base, [fixed](Game& g, int i, int notches) {
      StepVolume(g, (fixed >= 0 ? fixed : i) == 0 ? VolumeKind::Effects : VolumeKind::Music, notches);
    });
  };
  volume("Label43", 0);
  volume("Label44", 1);
  for (const char* arrayed : {"Shape4", "VolumeTrack", "Volume"}) volume(arrayed, -1);

  ev.onClick("Option2", Option2_Click);
  ev.onChange("HScroll1", [](Game& g, int) { HScroll1_Change(g); });
}

}  // namespace

void InstallPresentation(Game& game) {
  // The Statystyki screen covers the map: a key closes it and does nothing else.
  game.events.onKey(kStatsScreenKeys, [](Game& g, int) {
    if (!StatsScreenOpen(g)) return false;
    CloseStatsScreen(g);
    return true;
  });
  layOutStartScreen(game);
  layOutMenu(game);
  layOutDifficulty(game);
  ApplyLayout(game.screen, game.texts, kQuitQuestionLayout);
  LayOutIntroPanel(game);
  layOutEnding(game);
  registerHandlers(game);
  ShowVolumeLevels(game);
  InstallStatsScreen(game);
}

}  // namespace tq
