#pragma once

namespace tq {

struct Game;
struct Screen;
struct Element;

/// The button the player's Enter or Space would press now: the focused element when it is a
/// button that is shown, enabled and not covered by a panel drawn above it; nullptr otherwise.
Element* PressableFocus(Screen& screen);
/// Presses the focused button on Enter or Space, as its click does; true when it was pressed
/// (the key then does nothing else).
bool PressFocusedButton(Game& game, int keyCode);

}  // namespace tq
