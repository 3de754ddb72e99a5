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

  game.events.onClick("Command1", [](Game& g, int) { Command1_Click(g); });
  game.events.onClick("Command2", [](Game& g, int) { Command2_Click(g); });
  game.events.onClick("Command3", [](Game& g, int) { Command3_Click(g); });

  ev.onMouseMove("Label37", [](Game& g, int) { Label37_MouseMove(g); });
  for (const char* held : {"Label38", "Label39", "Label40"}) ev.onMouseMove(held, [](Game& g, int) { HoldMenu(g); });
  game.events.onClick("Label38", [](Game& g, int) { Label38_Click(g); });
  game.events.onClick("Label39", [](Game& g, int) { Label39_Click(g); });
  game.events.onClick("Label40", [](Game& g, int) { Label40_Click(g); });
  game.events.onClick("Label46", [](Game& g, int) { Label46_Click(g); });
  game.events.onClick("Label43", [](Game& g, int) { Label43_Click(g); });
  game.events.onClick("Label44", [](Game& g, int) { Label44_Click(g); });
  // The indicator's ring around a caption is part of its switch.
  game.events.onClick("Shape4", [](Game& g, int i) { i == 0 ? Label43_Click(g) : Label44_Click(g); });
  // The wheel over a switch, its ring or its bar sets the loudness beside it.
  auto volume = [&ev](const std::string& base, int fixed) {
    ev.onWheel(base, [fixed](Game& g, int i, int notches) {
      StepVolume(g, (fixed >= 0 ? fixed : i) == 0 ? VolumeKind::Effects : VolumeKind::Music, notches);
    });
  };
  volume("Label43", 0);
  volume("Label44", 1);
  for (const char* arrayed : {"Shape4", "VolumeTrack", "Volume"}) volume(arrayed, -1);

  game.events.onClick("Option2", Option2_Click);
  ev.onChange("HScroll1", [](Game& g, int) { HScroll1_Change(g); });
  game.events.onClick("Command15", [](Game& g, int) { Command15_Click(g); });
  game.events.onClick("ApplySuggestion", [](Game& g, int) { ApplyDifficultySuggestion(g); });

  game.events.onClick("Command7", [](Game& g, int) { Command7_Click(g); });
  game.events.onClick("Command6", [](Game& g, int) { Command6_Click(g); });

  game.events.onClick("Command19", [](Game& g, int) { EndIntro(g); });
  game.events.onClick("Command18", [](Game& g, int) { Command18_Click(g); });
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
