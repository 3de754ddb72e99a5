#include "core/input_door.h"

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/pause.h"
#include "core/screen.h"

namespace tq {

const char* Describe(InputOutcome outcome) {
  switch (outcome) {
    case InputOutcome::Done:
      return "done";
    case InputOutcome::Resumed:
      return "the game was paused: it only resumed";
    case InputOutcome::NoSuchElement:
      return "no such element";
    case InputOutcome::Hidden:
      return "not on screen";
    case InputOutcome::Disabled:
      return "disabled";
    case InputOutcome::OutOfRange:
      return "out of range";
    case InputOutcome::NotTaken:
      return "nothing takes it";
  }
  return "?";
}

namespace door {

namespace {

/// Whether the player can reach `name` at all: shown (with every panel under it), and enabled
/// where the input needs it. Names of no element are left to the event table (the form itself).
InputOutcome Reach(const Game& game, const std::string& name, bool needEnabled) {
  const Element* e = game.screen.find(name);
  if (e == nullptr) return InputOutcome::Done;
  if (!e->shown()) return InputOutcome::Hidden;
  if (needEnabled && !e->enabled) return InputOutcome::Disabled;
  return InputOutcome::Done;
}

/// Every press first gives way to a notice, even one that reaches nothing; while paused it then
/// only resumes the game. Returns Done when the input goes on to its element.
InputOutcome Press(Game& game) {
  game.events.input(game);
  if (!Paused(game)) return InputOutcome::Done;
  Resume(game);
  return InputOutcome::Resumed;
}

InputOutcome Fired(bool handled) { return handled ? InputOutcome::Done : InputOutcome::NotTaken; }

}  // namespace

InputOutcome Key(Game& game, int keyCode) {
  // The key dispatch gives way to notices and applies the pause itself, before the fight's keys.
  const bool wasPaused = Paused(game);
  KeyDown(game, keyCode);
  return wasPaused ? InputOutcome::Resumed : InputOutcome::Done;
}

InputOutcome Click(Game& game, const std::string& element) {
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (element.empty()) return InputOutcome::NotTaken;
  if (InputOutcome o = Reach(game, element, true); o != InputOutcome::Done) return o;
  return Fired(game.events.fireClick(game, element));
}

InputOutcome Grab(Game& game, const std::string& element) {
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  return Reach(game, element, true);
}

InputOutcome Drag(Game& game, const std::string& source, const std::string& target) {
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game, source, true); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game, target, false); o != InputOutcome::Done) return o;
  return Fired(game.events.fireDragDrop(game, target, source));
}

InputOutcome SelectRow(Game& game, const std::string& list, int row) {
  Element* e = game.screen.find(list);
  if (e == nullptr || e->kind != ElementKind::ListBox) return InputOutcome::NoSuchElement;
  // A row the list does not hold is no input at all: refused before it touches anything.
  if (row < 0 || row >= static_cast<int>(e->items.size())) return InputOutcome::OutOfRange;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game, list, true); o != InputOutcome::Done) return o;
  e->selected = row;
  return Fired(game.events.fireClick(game, list));
}

InputOutcome EnterText(Game& game, const std::string& entry, const std::string& text) {
  Element* e = game.screen.find(entry);
  if (e == nullptr || e->kind != ElementKind::TextBox) return InputOutcome::NoSuchElement;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game, entry, true); o != InputOutcome::Done) return o;
  e->text = text;
  return Fired(game.events.fireChange(game, entry));
}

InputOutcome Scroll(Game& game, const std::string& bar, int value) {
  Element* e = game.screen.find(bar);
  if (e == nullptr || e->kind != ElementKind::ScrollBar) return InputOutcome::NoSuchElement;
  if (value < e->minimum || value > e->maximum) return InputOutcome::OutOfRange;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game, bar, true); o != InputOutcome::Done) return o;
  e->value = value;
  return Fired(game.events.fireChange(game, bar));
}

InputOutcome PointerMove(Game& game, const std::string& element) {
  // A disabled list still feels the pointer (it lets it through to its frame).
  if (InputOutcome o = Reach(game, element, false); o != InputOutcome::Done) return o;
  return Fired(game.events.mouseMove(game, element));
}

InputOutcome Wheel(Game& game, const std::string& element, int notches) {
  if (InputOutcome o = Reach(game, element, false); o != InputOutcome::Done) return o;
  return Fired(game.events.wheel(game, element, notches));
}

InputOutcome FocusLost(Game& game) {
  if (Paused(game)) return InputOutcome::NotTaken;
  Pause(game);
  return InputOutcome::Done;
}

}  // namespace door

}  // namespace tq
