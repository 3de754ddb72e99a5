#include "app/key_mapping.h"

#include <QKeyEvent>

namespace tq {

namespace {

// X11 key codes (evdev + 8) of the physical keys, which no layout, Shift, Caps Lock or AltGr
// changes: a Polish layout's "ą" key is still the physical A.
int fromX11KeyCode(quint32 code) {
  switch (code) {
    case 24:
      return 'Q';
    case 25:
      return 'W';
    case 26:
      return 'E';
    case 27:
      return 'R';
    case 28:
      return 'T';
    case 29:
      return 'Y';
    case 30:
      return 'U';
    case 31:
      return 'I';
    case 32:
      return 'O';
    case 33:
      return 'P';
    case 38:
      return 'A';
    case 39:
      return 'S';
    case 40:
      return 'D';
    case 41:
      return 'F';
    case 42:
      return 'G';
    case 43:
      return 'H';
    case 44:
      return 'J';
    case 45:
      return 'K';
    case 46:
      return 'L';
    case 52:
      return 'Z';
    case 53:
      return 'X';
    case 54:
      return 'C';
    case 55:
      return 'V';
    case 56:
      return 'B';
    case 57:
      return 'N';
    case 58:
      return 'M';
    case 10:
      return '1';
    case 11:
      return '2';
    case 12:
      return '3';
    case 13:
      return '4';
    case 14:
      return '5';
    case 15:
      return '6';
    case 16:
      return '7';
    case 17:
      return '8';
    case 18:
      return '9';
    case 19:
      return '0';
    case 65:
      return 32;  // Space
    case 36:
    case 104:
      return 13;  // Enter, keypad Enter
    case 9:
      return 27;  // Escape
    case 22:
      return 8;  // Backspace
    case 23:
      return 9;  // Tab
    case 50:
    case 62:
      return 16;  // Shift
    case 37:
    case 105:
      return 17;  // Ctrl
    case 64:
    case 108:
      return 18;  // Alt, AltGr
    case 66:
      return 20;  // Caps Lock
    case 127:
      return 19;  // Pause
    case 113:
      return 37;
    case 111:
      return 38;
    case 114:
      return 39;
    case 116:
      return 40;
    case 90:
      return 96;
    case 87:
      return 97;
    case 88:
      return 98;
    case 89:
      return 99;
    case 83:
      return 100;
    case 84:
      return 101;
    case 85:
      return 102;
    case 79:
      return 103;
    case 80:
      return 104;
    case 81:
      return 105;  // keypad digits 0..9
    case 67:
      return 112;
    case 68:
      return 113;
    case 69:
      return 114;
    case 70:
      return 115;
    case 71:
      return 116;
    case 72:
      return 117;
    case 73:
      return 118;
    case 74:
      return 119;
    case 75:
      return 120;
    case 76:
      return 121;
    case 95:
      return 122;
    case 96:
      return 123;  // F1..F12
    default:
      return -1;
  }
}

// Without a physical code (other platforms, synthetic events) the Qt key stands in.
int fromQtKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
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
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    default:
      return -1;
  }
}

}  // namespace

int VirtualKeyOf(const QKeyEvent& e) {
  if (e.nativeScanCode() != 0) {
    int vk = fromX11KeyCode(e.nativeScanCode());
    if (vk >= 0) return vk;
  }
  return fromQtKey(e.key());
}

}  // namespace tq
