#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/input_outcome.h"

namespace tq {

struct Game;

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
/// The game goes on after a pause without the input that would resume it doing anything else.
InputOutcome Resume(Game& game);
/// A loudness slider was set to `percent` (0..100; anything else is refused).
InputOutcome Volume(Game& game, VolumeKind kind, int percent);
/// The player asked for full screen (`on`) or a window; NotTaken when it already is so.
InputOutcome FullScreen(Game& game, bool on);
/// The player closed the window: the game ends as when it is left from its menu.
InputOutcome Close(Game& game);
/// The clock reached `ms` (virtual time): every tick due until then runs. A time before now is
/// refused: the game's clock never goes back.
InputOutcome AdvanceTo(Game& game, int64_t ms);
/// The clock moves on by `ms` (a script's or a bot's wait); a negative wait is refused.
InputOutcome Wait(Game& game, int64_t ms);

}  // namespace door

}  // namespace tq
