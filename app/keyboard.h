#pragma once

#include <QAbstractNativeEventFilter>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QKeyEvent;
struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace tq {

/// The player's keyboard as the X server has it now: its keymap, reloaded whenever the layout
/// changes while the game runs. Turns the window's key events into the game's virtual-key codes.
class Keyboard : public QAbstractNativeEventFilter {
 public:
  /// Reads the keymap of the X server the application runs on; elsewhere only Qt's keys are read.
  Keyboard();
  /// Stops filtering the application's events and frees the keymap.
  ~Keyboard() override;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  /// The virtual-key code of a key press (see VirtualKeyOfKey); -1 for a key the game never reads.
  int virtualKeyOf(const QKeyEvent& e);

  /// The letters of the layout the player types with now, row by row (LetterRowsOf), once after
  /// the keymap or its active layout changed and at the first call with a keymap; nothing else
  /// (no change, or no X keymap): the window then lays the Statystyki keyboard out again.
  std::optional<std::array<std::string, 3>> newLetterRows();

  /// Notes the X server's keymap changes (a new layout, a changed map); the next key reloads it.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void loadKeymap();

  xcb_connection_t* connection_ = nullptr;
  int32_t device_ = -1;
  uint8_t xkbEvent_ = 0;  ///< the XKB extension's event code
  bool stale_ = false;    ///< the server's keymap changed since it was read
  int generation_ = 0;    ///< keymaps read so far
  int shownGeneration_ = 0;
  uint32_t shownLayout_ = 0;  ///< the layout group of the last rows given
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

/// The virtual-key code of Qt's key, for key events that come with no keymap (other platforms,
/// synthetic events); -1 for a key the game never reads.
int VirtualKeyOfQtKey(int key, bool keypad);

}  // namespace tq
