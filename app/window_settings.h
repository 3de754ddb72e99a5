#pragma once

#include <QRect>
#include <QSize>
#include <memory>

class QSettings;

namespace tq {

/// What the window remembers between starts, kept with QSettings in the desktop's configuration
/// folder ($XDG_CONFIG_HOME/tapquest-rpg/tapquest-rpg.conf).
struct WindowSettings {
  QRect geometry;  ///< the normal (not full-screen) client area; empty before the first start
  /// The window was full screen when last remembered; it opens so again.
  bool fullScreen = false;
  /// The window was maximized when last remembered; it opens so again.
  bool maximized = false;
  bool wholeSteps = false;  ///< scale only by whole steps, for exact pixels
  int effectsVolume = 100;  ///< percent
  int musicVolume = 100;    ///< percent
};

/// The game's settings store.
std::unique_ptr<QSettings> OpenSettingsStore();
/// Reads the settings; missing or damaged values take their defaults, volumes are kept to 0..100.
WindowSettings LoadWindowSettings(QSettings& store);
/// Writes the settings into the store.
void SaveWindowSettings(QSettings& store, const WindowSettings& settings);

/// The first window on a screen whose free area is `available`: about 85 % of its height (and
/// never wider than 95 % of its width), keeping the scene's aspect `scene`, centred.
QRect FirstWindowGeometry(const QRect& available, QSize scene);

}  // namespace tq
