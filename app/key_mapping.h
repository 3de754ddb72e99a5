#pragma once

class QKeyEvent;

namespace tq {

/// The platform virtual-key code the game reads (A..Z = 65..90, arrows 37..40, Space 32, keypad
/// digits 96..105, F1..F12 112..123), taken from the physical key; -1 for a key the game never reads.
int VirtualKeyOf(const QKeyEvent& e);

}  // namespace tq
