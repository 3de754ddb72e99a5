/*
 * Keeps the window's settings in a per-user QSettings store, and works out the first window's
 * place. Loading checks each value and falls back to a default when it is missing or out of range.
 */
#include "app/window_settings.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// A missing key reads as 100, and an unreadable value also gives 100. Anything else is held to
// 0..100, so 150 gives 100 and -5 gives 0.
int Percent(const QSettings& store, const char* key) {
  bool ok = false;
  const int v = store.value(key, 100).toInt(&ok);
  return ok ? std::clamp(v, 0, 100) : 100;
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsStore() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "tapquest-rpg", "tapquest-rpg");
}

WindowSettings LoadWindowSettings(QSettings& store) {
  WindowSettings s;
  const QRect g = store.value("window/geometry").toRect();
  // A size the window could not sensibly have (a hand-edited file) is ignored, not obeyed.
  if (g.width() >= 100 && g.height() >= 75 && g.width() <= 32768 && g.height() <= 32768) s.geometry = g;
  s.fullScreen = store.value("window/fullScreen", false).toBool();
  s.maximized = store.value("window/maximized", false).toBool();
  s.wholeSteps = store.value("view/wholeSteps", false).toBool();
  s.effectsVolume = Percent(store, "sound/effectsVolume");
  s.musicVolume = Percent(store, "sound/musicVolume");
  return s;
}

void SaveWindowSettings(QSettings& store, const WindowSettings& s) {
  // An empty geometry is not written, so the one already stored stays.
  if (!s.geometry.isEmpty()) store.setValue("window/geometry", s.geometry);
  store.setValue("window/fullScreen", s.fullScreen);
  store.setValue("window/maximized", s.maximized);
  store.setValue("view/wholeSteps", s.wholeSteps);
  store.setValue("sound/effectsVolume", s.effectsVolume);
  store.setValue("sound/musicVolume", s.musicVolume);
  store.sync();
}

QRect FirstWindowGeometry(const QRect& available, QSize scene) {
  // With no free area or an empty scene, the scene's own size at the origin is used.
  if (available.isEmpty() || scene.isEmpty()) return QRect(QPoint(0, 0), scene);
  const double aspect = static_cast<double>(scene.width()) / scene.height();
  int h = static_cast<int>(std::lround(available.height() * 0.85));
  int w = static_cast<int>(std::lround(h * aspect));
  // For a very wide scene the width rules: on 1920x1080 with aspect 3, h = 918 gives w = 2754,
  // above 1824, so w = 1824 and h = 608.
  if (w > available.width() * 0.95) {
    w = static_cast<int>(available.width() * 0.95);
    h = static_cast<int>(std::lround(w / aspect));
  }
  QRect r(0, 0, w, h);
  r.moveCenter(available.center());
  return r;
}

}  // namespace tq
