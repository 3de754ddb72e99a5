// What the window remembers between starts (its place and size, full screen, whole steps, the
// loudness levels) and the menu of its right button that changes them.
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QWidgetAction>
#include <QWindow>

#include "app/form1.h"
#include "core/input_door.h"
#include "presentation/sound.h"

namespace tq {

void Form1::showAsRemembered() {
  const QSize scene(kTwipsWide / 15, kTwipsHigh / 15);
  if (!settings_.geometry.isEmpty()) {
    setGeometry(settings_.geometry);
    // A screen that has gone since (a second monitor) must not keep the window out of sight.
    const QScreen* on = QGuiApplication::screenAt(settings_.geometry.center());
    if (!on) setGeometry(FirstWindowGeometry(QGuiApplication::primaryScreen()->availableGeometry(), scene));
  } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    setGeometry(FirstWindowGeometry(primary->availableGeometry(), scene));
  }
  door::FullScreen(game_, settings_.fullScreen);
  if (game_.session.fullScreen)
    showFullScreen();
  else if (settings_.maximized)
    showMaximized();
  else
    show();
  // A move to a screen of another pixel ratio needs the pictures scaled anew.
  if (QWindow* w = windowHandle()) connect(w, &QWindow::screenChanged, this, [this] { resizeEvent(nullptr); });
}

void Form1::setWholeSteps(bool on) {
  settings_.wholeSteps = on;
  resizeEvent(nullptr);
  update();
  rememberSettings();
}

void Form1::toggleFullScreen() {
  door::FullScreen(game_, !isFullScreen());
  followFullScreen();
}

void Form1::followFullScreen() {
  if (game_.session.fullScreen == isFullScreen()) return;
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  rememberSettings();
}

void Form1::rememberSettings() {
  if (!store_) return;
  const Qt::WindowStates st = windowState();
  settings_.fullScreen = st & Qt::WindowFullScreen;
  settings_.maximized = st & Qt::WindowMaximized;
  if (!(st & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) && isVisible())
    settings_.geometry = geometry();
  settings_.effectsVolume = game_.session.effectsVolume;
  settings_.musicVolume = game_.session.musicVolume;
  SaveWindowSettings(*store_, settings_);
}

void Form1::contextMenuEvent(QContextMenuEvent* ce) {
  // The Menu key is a key of the game (93): ignored here, Qt then delivers it as a key press.
  if (ce->reason() == QContextMenuEvent::Keyboard) {
    ce->ignore();
    return;
  }
  auto text = [this](const char* key) { return QString::fromStdString(game_.texts.get(key)); };
  QMenu menu(this);
  QAction* full = menu.addAction(text("window.fullScreen"));
  full->setCheckable(true);
  full->setChecked(isFullScreen());
  QAction* whole = menu.addAction(text("window.wholeSteps"));
  whole->setCheckable(true);
  whole->setChecked(settings_.wholeSteps);
  menu.addSeparator();
  // The two loudness levels as sliders; the switches beside them keep their meaning.
  auto slider = [&](const char* caption, VolumeKind kind, int percent) {
    auto* row = new QWidget(&menu);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->addWidget(new QLabel(text(caption), row));
    auto* s = new QSlider(Qt::Horizontal, row);
    s->setRange(0, 100);
    s->setSingleStep(kVolumeStep);
    s->setPageStep(kVolumeStep);
    s->setValue(percent);
    s->setMinimumWidth(140);
    layout->addWidget(s);
    connect(s, &QSlider::valueChanged, this, [this, kind](int v) {
      door::AdvanceTo(game_, gameNow());
      door::Volume(game_, kind, v);
      record(std::string("volume ") + (kind == VolumeKind::Music ? "music " : "effects ") + std::to_string(v));
      afterEvent();
    });
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(row);
    menu.addAction(action);
  };
  slider("window.effectsVolume", VolumeKind::Effects, game_.session.effectsVolume);
  slider("window.musicVolume", VolumeKind::Music, game_.session.musicVolume);
  QAction* chosen = menu.exec(ce->globalPos());
  if (chosen == full) toggleFullScreen();
  if (chosen == whole) setWholeSteps(whole->isChecked());
  rememberSettings();
}

}  // namespace tq
