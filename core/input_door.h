#pragma once

#include <string>

namespace tq {

struct Game;

/// What became of one input at the door.
enum class InputOutcome {
  Done,           ///< it reached the game (an element's handler, or the key dispatch)
  Resumed,        ///< the game was paused: the input only resumed it
  NoSuchElement,  ///< no element has that name
  Hidden,         ///< the element, or a panel it lies on, is not on screen
  Disabled,       ///< the element takes no input now
  OutOfRange,     ///< a list row or scroll value outside what the element holds
  NotTaken,       ///< nothing handles this input on that element (or the press hit no element)
};

/// A short English reason for a refused input, for the runner's messages and logs.
const char* Describe(InputOutcome outcome);

/// The one way into the game for every shell (the window, the script runner, the fight bot, a
/// recording's replay): each call gives way to a notice, applies the pause (while paused an input
/// only resumes the game), checks that the element can be reached, sets the element's input and
/// fires its event. The shells only translate their device into these calls.
namespace door {

/// A key of the game's key codes.
InputOutcome Key(Game& game, int keyCode);
/// A mouse button went down on `element` ("Command1", "Image11(2)"); empty: on no element.
InputOutcome Click(Game& game, const std::string& element);
/// A button went down on a draggable element: the drag that may follow ends in `Drag`.
InputOutcome Grab(Game& game, const std::string& element);
/// A drag of `source` let go over `target`.
InputOutcome Drag(Game& game, const std::string& source, const std::string& target);
/// A click on row `row` of a list.
InputOutcome SelectRow(Game& game, const std::string& list, int row);
/// The text of a text entry became `text`.
InputOutcome EnterText(Game& game, const std::string& entry, const std::string& text);
/// A scroll bar was set to `value`.
InputOutcome Scroll(Game& game, const std::string& bar, int value);
/// The pointer moved over `element`. Moves neither resume nor dismiss anything.
InputOutcome PointerMove(Game& game, const std::string& element);
/// The wheel turned by whole notches over `element` (positive: away from the player).
InputOutcome Wheel(Game& game, const std::string& element, int notches);
/// The player left the window: the game pauses (no blow lands meanwhile).
InputOutcome FocusLost(Game& game);

}  // namespace door

}  // namespace tq
