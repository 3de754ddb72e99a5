// The menus', options', intro's and ending's elements as the window first shows them, and their
// handlers.
#include <string>

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/subsystems.h"
#include "core/text_layout.h"
#include "presentation/difficulty.h"
#include "presentation/ending.h"
#include "presentation/intro.h"
#include "presentation/menus.h"
#include "presentation/parchment.h"
#include "presentation/quit_question.h"
#include "presentation/sound.h"
#include "presentation/start_menu.h"
#include "presentation/stats_screen.h"

namespace tq {

namespace {

constexpr Rgb kGold{236, 196, 64};

Element& label(Element& e, const std::string& caption, int left, int top, int width, int height, int fontSize = 9) {
  e.caption = caption;
  e.move(left, top, width, height);
  e.fontSize = fontSize;
  e.transparent = true;
  e.fore = kInk;
  return e;
}

Element& button(Element& e, const std::string& caption, int left, int top, int width, int height, int fontSize = 10) {
  e.caption = caption;
  e.move(left, top, width, height);
  e.fontSize = fontSize;
  return e;
}

void layOutStartScreen(Game& game) {
  Screen& s = game.screen;
  // The loading caption and bar lie in the lower part (2520..3180); the buttons stay above them.
  ParchmentPanel(s.Frame2, 3120, 1800, 5640, 3600);
  Element& title = game.screen.addExtra("StartMenuTitle", &s.Frame2, ElementKind::Label);
  label(title, game.texts.get("start.greeting"), 240, 240, 5160, 540, 16);
  title.bold = true;
  title.align = Align::Center;
  title.fore = kFrameEdge;
  button(s.Command1, "Nowa gra", 1620, 1020, 2400, 420, 11);
  button(s.Command2, "Wczytaj grę", 1620, 1530, 2400, 420, 11);
  button(s.Command3, "Wyjście", 1620, 2040, 2400, 420, 11);
  // Nothing can start before the sounds and music are loaded.
  for (Element* b : {&s.Command1, &s.Command2, &s.Command3}) b->enabled = false;

  // The backdrop covers the status area while no game runs: a title strip.
  s.Frame14.move(0, 7200, s.Form1.width, s.Form1.height - 7200);
  s.Frame14.back = {32, 24, 56};
  Element& name = game.screen.addExtra("BackdropTitle", &s.Frame14, ElementKind::Label);
  label(name, "Tapquest RPG", 0, 180, s.Form1.width, 660, 24);
  name.bold = true;
  name.align = Align::Center;
  name.fore = kGold;
  Element& motto = game.screen.addExtra("BackdropMotto", &s.Frame14, ElementKind::Label);
  label(motto, game.texts.get("backdrop.motto"), 0, 870, s.Form1.width, 360, 10);
  motto.align = Align::Center;
  motto.fore = {200, 190, 230};
}

void layOutMenu(Game& game) {
  Screen& s = game.screen;
  Element& handle = label(s.Label37, " M   E   N   U", 11400, 7320, 375, 1095, 10);
  handle.transparent = false;
  handle.back = {70, 44, 24};
  handle.fore = kGold;
  handle.border = true;
  handle.bold = true;
  handle.wordWrap = true;
  handle.align = Align::Center;

  struct Entry {
    Element* e;
    const char* caption;
    int top;
  } entries[] = {{&s.Label40, "Wyjdz z gry", 5520},
                 {&s.Label46, "ustaw poz.t.", 6000},
                 {&s.Label39, "wczytaj gre", 6480},
                 {&s.Label38, "Zapisz gre", 6840}};
  for (const Entry& en : entries) {
    Element& e = label(*en.e, en.caption, 10560, en.top, 1320, 345, 9);
    e.transparent = false;
    e.back = kParchment;
    e.border = true;
    e.bold = true;
    e.align = Align::Center;
    e.hide();
  }

  // The switches with their indicators drawn around the captions.
  label(s.Label43, "Dźwięki", 8040, 8160, 780, 270, 8);
  label(s.Label44, "Muzyka", 9000, 8160, 780, 270, 8);
  for (int i = 0; i < 2; ++i) {
    Element& caption = i == 0 ? s.Label43 : s.Label44;
    caption.fore = {240, 230, 200};
    caption.align = Align::Center;
    Element& ring = s.Shape4[i];
    ring.move(caption.left - 60, caption.top - 45, caption.width + 120, caption.height + 90);
    // Both switches start on (start-up turns sound and music on after this).
    ring.borderColor = {0, 192, 0};
    ring.fill = FillStyle::Transparent;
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
  ParchmentPanel(s.Frame16, 3540, 1800, 4800, 3600);
  Element& title = label(s.Label47[0], "Wybierz poziom trudności:", 240, 150, 4320, 360, 11);
  title.bold = true;
  const char* names[] = {"Początkujący", "Zaawansowany", "Wymiatacz", "Własny:"};
  for (int i = 0; i < 4; ++i) {
    Element& o = label(s.Option2[i], names[i], 360, 660 + 390 * i, i == 3 ? 1320 : 2520, 330, 10);
    o.checked = i == 1;
  }
  Element& bar = s.HScroll1;
  bar.move(1740, 1875, 2820, 270);
  bar.minimum = 25;
  bar.maximum = 150;
  bar.largeChange = 10;
  bar.value = 100;
  bar.enabled = false;
  Element& percent = label(s.Label48, "100%", 3000, 720, 1560, 720, 20);
  percent.bold = true;
  percent.align = Align::Center;
  Element& note =
      label(s.Label47[1], "Gdzie: 75% - łatwy, 100% - zaawansowany, 125% - wymiatacz.", 120, 2340, 4560, 480, 7);
  note.wordWrap = true;
  note.align = Align::Center;
  // The coach's suggestion under the note, its button beside "OK".
  Element& suggestion =
      label(game.screen.addExtra("DifficultySuggestion", &s.Frame16, ElementKind::Label), "", 240, 2550, 4320, 360, 7);
  suggestion.wordWrap = true;
  suggestion.bold = true;
  suggestion.align = Align::Center;
  button(game.screen.addExtra("ApplySuggestion", &s.Frame16, ElementKind::Button), game.texts.get("coach.apply"), 3240,
         2970, 1320, 390, 9)
      .enabled = false;
  button(s.Command15, "OK", 1800, 2940, 1200, 420, 11);
}

void layOutQuitQuestion(Game& game) {
  Screen& s = game.screen;
  ParchmentPanel(s.Frame9, 3240, 1980, 5400, 3240);
  Element& plea = label(s.Label41[0], game.texts.get("quit.plea"), 240, 200, 4920, 1800, 10);
  plea.wordWrap = true;
  plea.align = Align::Center;
  Element& stay = button(s.Command7, "ZOSTAJĘ", 1080, 2160, 2400, 840, 18);
  stay.bold = true;
  // The way out is there, but it takes a sharp eye.
  button(s.Command6, "Wychodzę", 3600, 2760, 720, 240, 5);
}

void layOutEnding(Game& game) {
  Screen& s = game.screen;
  // The labels start at top 3600, the panel's lower edge, so both texts scroll in from below. The
  // texts keep to a column on the left; the right one holds the closing word and the button, so
  // nothing scrolls behind "Zamknij".
  s.Frame22.move(3540, 1800, 4800, 3600);
  s.Frame22.back = {255, 140, 0};
  s.Frame22.border = true;
  s.Frame22.borderColor = {150, 70, 0};
  Element& congratulation = label(s.Label57, game.texts.get("ending.congratulation"), 120, 3600, 3135, 0, 8);
  Element& credits = label(s.Label58, "", 120, 3600, 3135, 0, 8);
  for (Element* e : {&congratulation, &credits}) {
    e->wordWrap = true;
    e->align = Align::Center;
    e->fore = {40, 16, 0};
  }
  congratulation.bold = true;
  // Each label is as tall as its text: the congratulation must be gone above the panel once it
  // rests at -4000, before the credits climb past it.
  congratulation.height = WrappedTextHeight(congratulation.caption, congratulation.width, 8, true);
  credits.height = WrappedTextHeight(game.texts.get("ending.credits"), credits.width, 8, false);
  Element& mark = label(game.screen.addExtra("EndingMark", &s.Frame22, ElementKind::Label),
                        game.texts.get("ending.mark"), 3375, 360, 1305, 1800, 14);
  mark.bold = true;
  mark.wordWrap = true;
  mark.align = Align::Center;
  mark.fore = {120, 40, 0};
  button(s.Command18, "Zamknij", 3427, 3060, 1200, 420).hide();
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
  layOutQuitQuestion(game);
  LayOutIntroPanel(game);
  layOutEnding(game);
  registerHandlers(game);
  ShowVolumeLevels(game);
  InstallStatsScreen(game);
}

}  // namespace tq
