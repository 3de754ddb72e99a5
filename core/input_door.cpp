/*
 * Turns each input a shell reports into one checked call on the game. Mouse, list, text and scroll
 * inputs first pass Press, which gives way to a notice and, while paused, only resumes. Reach then
 * checks that the element is shown, and enabled where it must be. Only after both does the element
 * take its new value and game.events fire its event. Keys go to KeyDown, which gives way to
 * notices and applies the pause itself; pointer moves and wheel turns skip Press altogether.
 */
#include "core/input_door.h"

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/pause.h"
#include "core/screen.h"

namespace tq {

namespace door {

namespace {

/// Every press first gives way to a notice, even one that reaches nothing; while paused it then
/// only resumes the game. Returns Done when the input goes on to its element.
InputOutcome Press(Game& game) {
  // Runs before the pause check, so even a press that only resumes the game still gives way to the
  // notice.
  game.events.input(game);
  if (!Paused(game)) return InputOutcome::Done;
  // Qualified because an unqualified Resume inside namespace door would name door::Resume, which
  // takes the same Game& and would call itself.
  tq::Resume(game);
  return InputOutcome::Resumed;
}

// A false answer means no handler on that element took the event.
InputOutcome Fired(bool handled) { return handled ? InputOutcome::Done : InputOutcome::NotTaken; }

}  // namespace

InputOutcome Key(Game& game, int keyCode) {
  // The key dispatch gives way to notices and applies the pause itself, before the fight's keys.
  return KeyDown(game, keyCode);
}

InputOutcome Click(Game& game, const std::string& element) {
  // The pause is handled before the element is looked at, so a click on a hidden or unknown
  // element still resumes a paused game.
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  // A press on no element has done its part in Press; nothing is fired.
  if (element.empty()) return InputOutcome::NotTaken;
  if (InputOutcome o = Reach(game.screen, element, true); o != InputOutcome::Done) return o;
  return Fired(game.events.fireClick(game, element));
}

InputOutcome Grab(Game& game, const std::string& element) {
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  // Grab fires no event: it only reports whether the source can start a drag.
  return Reach(game.screen, element, true);
}

InputOutcome Drag(Game& game, const std::string& source, const std::string& target) {
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game.screen, source, true); o != InputOutcome::Done) return o;
  // The drop target only has to be shown, not enabled.
  if (InputOutcome o = Reach(game.screen, target, false); o != InputOutcome::Done) return o;
  return Fired(game.events.fireDragDrop(game, target, source));
}

InputOutcome SelectRow(Game& game, const std::string& list, int row) {
  Element* e = game.screen.find(list);
  if (e == nullptr || e->kind != ElementKind::ListBox) return InputOutcome::NoSuchElement;
  // A row the list does not hold is no input at all: refused before it touches anything.
  if (row < 0 || row >= static_cast<int>(e->items.size())) return InputOutcome::OutOfRange;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game.screen, list, true); o != InputOutcome::Done) return o;
  // The row is stored before the click fires, so the handler reads the new selection.
  e->selected = row;
  return Fired(game.events.fireClick(game, list));
}

InputOutcome EnterText(Game& game, const std::string& entry, const std::string& text) {
  Element* e = game.screen.find(entry);
  if (e == nullptr || e->kind != ElementKind::TextBox) return InputOutcome::NoSuchElement;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game.screen, entry, true); o != InputOutcome::Done) return o;
  // Set before the change event, which reads the text from the element.
  e->text = text;
  return Fired(game.events.fireChange(game, entry));
}

InputOutcome Scroll(Game& game, const std::string& bar, int value) {
  Element* e = game.screen.find(bar);
  if (e == nullptr || e->kind != ElementKind::ScrollBar) return InputOutcome::NoSuchElement;
  // Both bounds are inclusive: with minimum 0 and maximum 100, 100 is taken and 101 refused.
  if (value < e->minimum || value > e->maximum) return InputOutcome::OutOfRange;
  if (InputOutcome o = Press(game); o != InputOutcome::Done) return o;
  if (InputOutcome o = Reach(game.screen, bar, true); o != InputOutcome::Done) return o;
  e->value = value;
  return Fired(game.events.fireChange(game, bar));
}

InputOutcome PointerMove(Game& game, const std::string& element) {
  // A disabled list still feels the pointer (it lets it through to its frame).
  if (InputOutcome o = Reach(game.screen, element, false); o != InputOutcome::Done) return o;
  return Fired(game.events.mouseMove(game, element));
}

InputOutcome Wheel(Game& game, const std::string& element, int notches) {
  // Like PointerMove, this skips Press: it neither resumes nor gives way to a notice.
  if (InputOutcome o = Reach(game.screen, element, false); o != InputOutcome::Done) return o;
  return Fired(game.events.wheel(game, element, notches));
}

InputOutcome FocusLost(Game& game) {
  // A second focus loss while paused is NotTaken, so Pause never runs twice.
  if (Paused(game)) return InputOutcome::NotTaken;
  Pause(game);
  return InputOutcome::Done;
}

InputOutcome Resume(Game& game) {
  if (!Paused(game)) return InputOutcome::NotTaken;
  tq::Resume(game);
  return InputOutcome::Done;
}

InputOutcome Volume(Game& game, VolumeKind kind, int percent) {
  if (percent < 0 || percent > 100) return InputOutcome::OutOfRange;
  return Fired(game.events.volume(game, kind, percent));
}

InputOutcome FullScreen(Game& game, bool on) {
  // Only a change counts, so a repeated request reports NotTaken.
  if (game.session.fullScreen == on) return InputOutcome::NotTaken;
  game.session.fullScreen = on;
  return InputOutcome::Done;
}

InputOutcome Close(Game& game) {
  // Only raises the session flag; nothing is shut down here.
  game.session.quitRequested = true;
  return InputOutcome::Done;
}

InputOutcome AdvanceTo(Game& game, int64_t ms) {
  // A time equal to now is accepted.
  if (ms < game.timers.now()) return InputOutcome::OutOfRange;
  game.timers.advanceTo(game, ms);
  return InputOutcome::Done;
}

InputOutcome Wait(Game& game, int64_t ms) {
  // A wait of 0 is accepted.
  if (ms < 0) return InputOutcome::OutOfRange;
  game.advanceBy(ms);
  return InputOutcome::Done;
}

}  // namespace door

}  // namespace tq
