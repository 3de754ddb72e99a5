/*
 * Handles the pop-up game menu and the sound switches. Hovering the handle shows the menu entries
 * and starts Timer10, whose tick closes them through CloseMenu; hovering an entry restarts the
 * timer. Each entry's click closes the menu before opening its panel. After each toggle, the
 * switch indicators and loudness bars are redrawn from soundOn, musicOn and the session volumes.
 */
#include "presentation/menus.h"

#include "core/game.h"
#include "presentation/difficulty.h"
#include "presentation/sound.h"
#include "presentation/stats_screen.h"
#include "save/save_panels.h"

namespace tq {

namespace {

constexpr Rgb kSwitchOnBorder{0, 192, 0};
constexpr Rgb kSwitchOffBorder{255, 0, 0};

// On shows a green border with no fill; off shows a red border with diagonal hatching.
void showIndicator(Element& shape, bool on) {
  shape.borderColor = on ? kSwitchOnBorder : kSwitchOffBorder;
  shape.fill = on ? FillStyle::Transparent : FillStyle::DiagonalHatch;
}

}  // namespace

void ShowSoundIndicators(Game& game) {
  Screen& s = game.screen;
  showIndicator(s.Shape4[0], game.state.soundOn);
  showIndicator(s.Shape4[1], game.state.musicOn);
  ShowVolumeLevels(game);
}

void ShowVolumeLevels(Game& game) {
  Screen& s = game.screen;
  for (int i = 0; i < 2; ++i) {
    // Index 0 is effects and 1 is music; each volume is a percentage of its track's width.
    const int percent = i == 0 ? game.session.effectsVolume : game.session.musicVolume;
    Element* track = s.find("VolumeTrack(" + std::to_string(i) + ")");
    Element* level = s.find("Volume(" + std::to_string(i) + ")");
    // Multiplying before dividing keeps integer precision: a track 1200 wide at 40 % gives a level
    // 480 wide; if either element is missing, no width is set.
    if (track && level) level->width = track->width * percent / 100;
    std::string tip = game.texts.get(i == 0 ? "sound.volume.effects" : "sound.volume.music");
    // Only the first "%1" is replaced; a text without it is used unchanged.
    if (auto at = tip.find("%1"); at != std::string::npos) tip.replace(at, 2, std::to_string(percent));
    // The track and level may be null when the layout lacks them; those are skipped.
    for (Element* e : {i == 0 ? &s.Label43 : &s.Label44, &s.Shape4[i], track, level})
      if (e) e->toolTip = tip;
  }
}

void CloseMenu(Game& game) {
  Screen& s = game.screen;
  for (Element* e : {&s.Label38, &s.Label39, &s.Label40, &s.Label46}) e->hide();
  // The statistics entry is looked up by name and hidden only if the layout has it.
  if (Element* stats = s.find("StatsEntry")) stats->hide();
  game.timers.stop(TimerId::Timer10);
}

void Label37_MouseMove(Game& game) {
  // Nothing opens over the Statystyki screen: it is closed first.
  if (game.state.inCombat || game.state.inDialogue || StatsScreenOpen(game)) return;
  Screen& s = game.screen;
  for (Element* e : {&s.Label38, &s.Label39, &s.Label40, &s.Label46}) e->show();
  if (Element* stats = s.find("StatsEntry")) stats->show();

  // An open menu is not kept open by the handle: its second runs from the first touch.
  game.timers.start(TimerId::Timer10);
}

// Restarting rather than starting counts the close delay again from this hover.
void HoldMenu(Game& game) { game.timers.restart(TimerId::Timer10); }

void Label38_Click(Game& game) {
  CloseMenu(game);
  OpenSavePanel(game);
}

void Label39_Click(Game& game) {
  CloseMenu(game);
  OpenLoadPanel(game);
}

void Label40_Click(Game& game) {
  CloseMenu(game);
  OpenQuitQuestion(game);
}

void Label46_Click(Game& game) {
  CloseMenu(game);
  OpenDifficultyPanel(game);
}

void Label43_Click(Game& game) {
  ToggleSound(game);
  ShowSoundIndicators(game);
}

void Label44_Click(Game& game) {
  ToggleMusic(game);
  ShowSoundIndicators(game);
}

}  // namespace tq
