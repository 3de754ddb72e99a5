/*
 * Keeps a compiled XKB keymap of the X server's core keyboard and turns Qt key events into the
 * game's virtual-key codes. The constructor sets up the XKB extension on Qt's own XCB connection
 * and loads the keymap once. After that, nativeEventFilter only marks the keymap stale when the
 * server announces a new keyboard or map, and the next virtualKeyOf or newLetterRows reloads it.
 * generation_ counts loads, and together with the active layout it lets newLetterRows hand out
 * rows only after a change. Without X, or for events with no scan code, VirtualKeyOfQtKey maps
 * Qt's key instead.
 */
#include "app/keyboard.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "app/key_mapping.h"

namespace tq {

namespace {

// The XKB events that announce another keymap: a new keyboard (setxkbmap) or a changed map.
constexpr uint8_t kXkbNewKeyboardNotify = 0;
constexpr uint8_t kXkbMapNotify = 1;

}  // namespace

Keyboard::Keyboard() {
  // qGuiApp is null before an application exists, and the X11 interface is null on other
  // platforms. In both cases connection_ stays null, virtualKeyOf uses Qt keys only, and
  // newLetterRows returns nothing.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  connection_ = x11->connection();
  uint16_t major = 0, minor = 0;
  uint8_t errorBase = 0;
  // Besides checking the extension, this fills xkbEvent_, the event code that nativeEventFilter
  // compares against.
  if (!xkb_x11_setup_xkb_extension(connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, &major, &minor, &xkbEvent_, &errorBase)) {
    connection_ = nullptr;
    return;
  }
  device_ = xkb_x11_get_core_keyboard_device_id(connection_);
  context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  // A null connection_ is what marks the object as unusable. A context made before a failed device
  // lookup is still released by the destructor.
  if (device_ < 0 || context_ == nullptr) {
    connection_ = nullptr;
    return;
  }
  // The keymap is loaded before the filter is installed, so the first notification can only mark
  // this keymap stale.
  loadKeymap();
  // Qt's own keyboard already asks the server for these events; they pass through here too.
  QCoreApplication::instance()->installNativeEventFilter(this);
}

Keyboard::~Keyboard() {
  // At program exit the application may already be gone, and then there is no filter left to
  // remove.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

void Keyboard::loadKeymap() {
  // stale_ is cleared even if loading fails, so a broken keymap is not retried on every key; the
  // next server notification sets it again.
  stale_ = false;
  xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context_, connection_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
  // A keymap that cannot be read leaves the last good one in place.
  if (keymap == nullptr) return;
  xkb_state* state = xkb_state_new(keymap);
  if (state == nullptr) {
    xkb_keymap_unref(keymap);
    return;
  }
  // The old state and keymap are released only after both new ones exist. A failed load keeps them
  // and leaves generation_ alone.
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = state;
  ++generation_;
}

std::optional<std::array<std::string, 3>> Keyboard::newLetterRows() {
  // This reload uses the connection_ check that virtualKeyOf makes before it, so a stale flag
  // without a connection does nothing.
  if (stale_ && connection_ != nullptr) loadKeymap();
  if (state_ == nullptr) return std::nullopt;
  // A fresh state starts in layout 0; later the layout follows the group of the last key event
  // that virtualKeyOf gave the state.
  const uint32_t layout = xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE);
  // On the first call after a load, generation_ is 1 and shownGeneration_ is 0, so rows are
  // returned. Repeated calls return nothing until a reload or a layout switch.
  if (generation_ == shownGeneration_ && layout == shownLayout_) return std::nullopt;
  shownGeneration_ = generation_;
  shownLayout_ = layout;
  return LetterRowsOf(state_);
}

bool Keyboard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // Qt's XCB platform passes raw events under this type name; anything else is not looked at.
  if (connection_ == nullptr || eventType != "xcb_generic_event_t") return false;
  const auto* ev = static_cast<const xcb_generic_event_t*>(message);
  // An XKB event carries its own kind in the byte after the response type.
  if ((ev->response_type & 0x7f) == xkbEvent_) {
    // Masking 0x7f drops the bit X sets on events sent by other clients, so those count too. The
    // kind is the XKB sub-type.
    const uint8_t kind = ev->pad0;
    if (kind == kXkbNewKeyboardNotify || kind == kXkbMapNotify) stale_ = true;
  }
  // Returning false hands every event on to Qt, including the ones that update its own keymap.
  return false;
}

int Keyboard::virtualKeyOf(const QKeyEvent& e) {
  // A scan code of 0 marks a synthetic event, and those go straight to Qt's key.
  if (connection_ != nullptr && e.nativeScanCode() != 0) {
    if (stale_) loadKeymap();
    if (state_ != nullptr) {
      // The event's own modifier state: real modifiers in the low byte, the layout group in
      // bits 13 and 14, as the X server reports them to clients of the XKB extension.
      const quint32 mods = e.nativeModifiers();
      // Everything goes in as depressed modifiers and a locked layout. The effective values
      // VirtualKeyOfKey asks for (NumLock, the layout) come out as the event had them, not as the
      // keyboard is now.
      xkb_state_update_mask(state_, mods & 0xff, 0, 0, 0, 0, (mods >> 13) & 3);
      const int vk = VirtualKeyOfKey(state_, e.nativeScanCode());
      // A key the XKB path rejects still gets a second chance through Qt's key code.
      if (vk >= 0) return vk;
    }
  }
  return VirtualKeyOfQtKey(e.key(), e.modifiers() & Qt::KeypadModifier);
}

// Keypad keys are checked first, so they get codes of their own. Keypad 3 gives 96 + 3 = 99, while
// the main-row 3 gives '3'.
int VirtualKeyOfQtKey(int key, bool keypad) {
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
      case Qt::Key_Asterisk:
        return 106;
      case Qt::Key_Plus:
        return 107;
      case Qt::Key_Minus:
        return 109;
      case Qt::Key_Period:
      // Point and comma share one code, so the keypad's decimal key maps alike on layouts with
      // either decimal mark.
      case Qt::Key_Comma:
        return 110;
      case Qt::Key_Slash:
        return 111;
      default:
        break;  // the keypad's Enter, arrows, Home, ... are the keys they name
    }
  }
  // Qt's letter and digit keys map to their uppercase ASCII codes, so Key_Q gives 'Q'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // Qt's F-keys are consecutive, so Key_F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Super_L:
      return 91;
    case Qt::Key_Super_R:
      return 92;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Equal:
    // Plus shares Equal's code, and Less shares Greater's.
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Slash:
      return 191;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Apostrophe:
      return 222;
    case Qt::Key_Less:
    case Qt::Key_Greater:
      return 226;
    default:
      // Any other key, Qt::Key_unknown included, is one the game never reads.
      return -1;
  }
}

}  // namespace tq
