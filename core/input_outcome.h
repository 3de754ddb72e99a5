#pragma once

#include <string>

namespace tq {

struct Screen;

/// What became of one input at the door.
enum class InputOutcome {
  Done,           ///< it reached the game (an element's handler, or the key dispatch)
  Resumed,        ///< the game was paused: the input only resumed it
  NoSuchElement,  ///< no element has that name
  Hidden,         ///< the element, or a panel it lies on, is not on screen
  Disabled,       ///< the element takes no input now
  OutOfRange,     ///< a list row, scroll value, loudness or time outside what it can be
  NotTaken,       ///< nothing handles this input on that element (or the press hit no element)
  HeldByPanel,    ///< a map key under a panel that holds the hero (the panel flashes)
};

/// A short English reason for a refused input, for the runner's messages and logs.
const char* Describe(InputOutcome outcome);

/// Whether the player can reach element `name` at all: Hidden when it or a panel under it is not
/// on screen, Disabled when `needEnabled` and it takes no input; Done otherwise, and for a name of
/// no element (the form itself, which the event tables answer).
InputOutcome Reach(const Screen& screen, const std::string& name, bool needEnabled);

}  // namespace tq
