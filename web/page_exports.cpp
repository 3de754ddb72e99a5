// What the page's script calls: the door's calls in the page's terms, the clock, the paint list
// and the runner's commands for the page's test door. Every call here is one the window makes too.
#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "coach/coach.h"
#include "core/input_door.h"
#include "core/key_translation.h"
#include "core/startup.h"
#include "core/text_catalogue.h"
#include "headless/runner.h"
#include "presentation/difficulty.h"
#include "presentation/stats_screen.h"
#include "web/page_game.h"
#include "web/page_media.h"
#include "web/page_storage.h"

namespace {

std::unique_ptr<tq::PageGame> gPage;
std::string gAnswer;  ///< the last string handed to the script; valid until the next call

const char* Answer(std::string text) {
  gAnswer = std::move(text);
  return gAnswer.c_str();
}

tq::Game& G() { return gPage->game(); }

int Outcome(tq::InputOutcome o) { return static_cast<int>(o); }

}  // namespace

tq::PageGame* tq::RunningPage() { return gPage.get(); }

extern "C" {

/// Starts the game (seed from the clock when `seed` is negative) with the saved loudness levels. The
/// page has mounted the player's game folder (kept in the browser's IndexedDB) before.
EMSCRIPTEN_KEEPALIVE void tq_start(double seed, int effects, int music) {
  const uint64_t s = seed < 0 ? tq::ClockSeed() : static_cast<uint64_t>(seed);
  // The saves and the coach's history in the folder the page keeps; the shipped data in /data.
  tq::GameFiles files;
  files.workDir = tq::kPageGameFolder;
  files.dataDirs = {"/data"};
  gPage = std::make_unique<tq::PageGame>(s, files, tq::CreatePageMedia());
  tq::door::Volume(G(), tq::VolumeKind::Effects, effects);
  tq::door::Volume(G(), tq::VolumeKind::Music, music);
}

/// The game clock's time, ms.
EMSCRIPTEN_KEEPALIVE double tq_now() { return static_cast<double>(G().timers.now()); }

/// Runs every tick due until game time `ms`.
EMSCRIPTEN_KEEPALIVE int tq_advance(double ms) {
  return Outcome(tq::door::AdvanceTo(G(), static_cast<int64_t>(std::floor(ms))));
}

/// The game time of the next due tick; -1 when nothing is due.
EMSCRIPTEN_KEEPALIVE double tq_next_due() { return static_cast<double>(G().timers.nextDue()); }

/// The game's key code of a physical key (KeyboardEvent.code) printing `printed`; -1 for a key the
/// game never reads.
EMSCRIPTEN_KEEPALIVE int tq_key_code(const char* code, const char* printed, int numLock) {
  return tq::VirtualKeyOf(tq::PhysicalKeyOfCode(code), printed, numLock != 0);
}

/// A key press of the game's key code `vk`.
EMSCRIPTEN_KEEPALIVE int tq_key(int vk) { return vk < 0 ? -1 : Outcome(tq::door::Key(G(), vk)); }

/// The letters the player's layout prints on the three letter rows, for the Statystyki keyboard:
/// 33 lines, what the keys AD01..AD12, AC01..AC11, AB01..AB10 print (KeyQ..BracketRight, ...).
EMSCRIPTEN_KEEPALIVE void tq_letter_rows(const char* printed) {
  static const char* const kRows[3][12] = {
      {"KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU", "KeyI", "KeyO", "KeyP", "BracketLeft", "BracketRight"},
      {"KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon", "Quote", nullptr},
      {"KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period", "Slash", nullptr, nullptr}};
  std::istringstream lines(printed);
  tq::KeyboardRows rows;
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 12 && kRows[r][k]; ++k) {
      std::string p;
      std::getline(lines, p);
      const int vk = tq::VirtualKeyOf(tq::PhysicalKeyOfCode(kRows[r][k]), p, false);
      rows[r] += vk >= 'A' && vk <= 'Z' ? static_cast<char>(vk) : ' ';
    }
    rows[r].erase(rows[r].find_last_not_of(' ') + 1);
  }
  tq::SetStatsKeyboard(G(), rows);
}

/// A button press at a scene point (twips).
EMSCRIPTEN_KEEPALIVE int tq_press(double x, double y) { return Outcome(gPage->press(x, y)); }
/// The pointer moved to a scene point; `held`: with the button down.
EMSCRIPTEN_KEEPALIVE void tq_move(double x, double y, int held) { gPage->move(x, y, held != 0); }
/// The button came up at a scene point.
EMSCRIPTEN_KEEPALIVE void tq_release(double x, double y) { gPage->release(x, y); }
/// The wheel turned by `delta` (120 a notch, positive away from the player) at a scene point.
EMSCRIPTEN_KEEPALIVE void tq_wheel(double x, double y, int delta) { gPage->wheel(x, y, delta); }
/// Whether a token is being dragged.
EMSCRIPTEN_KEEPALIVE int tq_dragging() { return gPage->dragging() != nullptr; }
/// The tool tip of the element at a scene point; empty for none.
EMSCRIPTEN_KEEPALIVE const char* tq_tool_tip(double x, double y) {
  const tq::Element* e = gPage->elementAt(x, y);
  return Answer(e ? e->toolTip : std::string());
}
/// The name entry's text became `text`.
EMSCRIPTEN_KEEPALIVE int tq_text(const char* text) { return Outcome(tq::door::EnterText(G(), "Text1", text)); }
/// The page lost the player's attention (hidden tab, another window).
EMSCRIPTEN_KEEPALIVE int tq_focus_lost() { return Outcome(tq::door::FocusLost(G())); }
/// A loudness level (kind 0 effects, 1 music) was set.
EMSCRIPTEN_KEEPALIVE int tq_volume(int kind, int percent) {
  return Outcome(tq::door::Volume(G(), kind == 1 ? tq::VolumeKind::Music : tq::VolumeKind::Effects, percent));
}
/// The player asked for full screen or a window (or the browser changed it).
EMSCRIPTEN_KEEPALIVE int tq_full_screen(int on) { return Outcome(tq::door::FullScreen(G(), on != 0)); }
/// The page is being left.
EMSCRIPTEN_KEEPALIVE int tq_close() { return Outcome(tq::door::Close(G())); }
/// Whether leaving the page now would lose progress no save holds.
EMSCRIPTEN_KEEPALIVE int tq_unsaved() { return tq::HasUnsavedProgress(G()); }

/// Plays the next simulated fight of a difficulty suggestion being planned; 0 when there is
/// nothing more to play (the page calls it between frames while it answers 1).
EMSCRIPTEN_KEEPALIVE int tq_plan_step() { return tq::StepDifficultyPlan(G()) ? 1 : 0; }
/// Whether a difficulty suggestion is being planned (tq_plan_step has fights to play).
EMSCRIPTEN_KEEPALIVE int tq_planning() { return tq::PlanPending(G()) ? 1 : 0; }

/// The catalogue's text under `key` (the page's own menu words).
EMSCRIPTEN_KEEPALIVE const char* tq_text_of(const char* key) { return Answer(G().texts.get(key)); }

/// What to repaint (see PageGame::paint), as JSON; `all`: the whole scene; `margin`: twips each
/// damaged rectangle is widened by.
EMSCRIPTEN_KEEPALIVE const char* tq_paint(int all, double margin) { return Answer(gPage->paint(all != 0, margin)); }

/// One line of the runner's commands (docs/headless.md): its output, or "error: ..." for a bad line.
EMSCRIPTEN_KEEPALIVE const char* tq_run(const char* line) {
  std::ostringstream out;
  tq::Runner runner(G(), gPage->silent(), out);
  try {
    runner.execute(line);
  } catch (const std::exception& e) {
    return Answer(std::string("error: ") + e.what());
  }
  return Answer(out.str());
}

/// The runner's `dump` line, or `dump NAME` when a name is given.
EMSCRIPTEN_KEEPALIVE const char* tq_dump(const char* name) {
  std::ostringstream out;
  tq::Runner runner(G(), gPage->silent(), out);
  try {
    return Answer(*name ? runner.dumpElement(name) : runner.dumpState());
  } catch (const std::exception& e) {
    return Answer(std::string("error: ") + e.what());
  }
}

/// An element's place in scene twips (absolute), whether it shows and whether it takes input:
/// "left top width height shown enabled"; empty for no such element.
EMSCRIPTEN_KEEPALIVE const char* tq_rect(const char* name) {
  const tq::Element* e = G().screen.find(name);
  if (!e) return Answer("");
  return Answer(std::to_string(e->absLeft()) + " " + std::to_string(e->absTop()) + " " + std::to_string(e->width) +
                " " + std::to_string(e->height) + " " + (e->shown() ? "1" : "0") + (e->enabled ? " 1" : " 0"));
}

}  // extern "C"

int main() {
  // The page starts the game itself once its fonts and settings are in.
  return 0;
}
