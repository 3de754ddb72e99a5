#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "app/intro_movie.h"
#include "app/keyboard.h"
#include "app/recorder.h"
#include "app/sharp_pictures.h"
#include "app/window_clock.h"
#include "app/window_settings.h"
#include "core/damage_tracker.h"
#include "core/game.h"
#include "core/paint_list.h"

class QSettings;

namespace tq {

/// The game's window: draws the screen model scaled to fit, turns input into the game's events
/// and feeds the game clock with real time. It decides no rule of the game.
///
/// Its parts: form1.cpp (the widget, its events and input), form1_paint.cpp (painting),
/// form1_settings.cpp (what it remembers and its menu), with the clock (window_clock.h), the
/// intro's picture (intro_movie.h) and the Statystyki chart (stats_chart.h) on their own.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  /// `store`: where the window keeps its size, scaling and volumes (nullptr: it remembers nothing).
  explicit Form1(Game& game, Recorder* recorder = nullptr, QSettings* store = nullptr, QWidget* parent = nullptr);
  /// Closes the window; the game it drove belongs to the caller and outlives it.
  ~Form1() override;

  /// Shows the window as it was left last time, or at the largest comfortable size on the first start.
  void showAsRemembered();
  /// Whole steps only: the scene grows by whole factors, every art pixel the same size.
  void setWholeSteps(bool on);
  /// Whether the scene grows by whole steps only.
  bool wholeSteps() const { return settings_.wholeSteps; }
  /// The part of the window (pixels) that looks different since the last call; the whole window
  /// the first time and after a resize.
  QRegion changedRegion();

  /// Logical client size in twips at 1x.
  static constexpr int kTwipsWide = 11900;
  /// Logical client height in twips at 1x.
  static constexpr int kTwipsHigh = 8650;
  /// The scene in twips.
  static constexpr QRectF kScene{kSceneTwips.left, kSceneTwips.top, kSceneTwips.width, kSceneTwips.height};

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* e) override;

 private:
  void onKey(int vk);
  void onClockTick();
  void afterEvent(bool paintNow = false);
  /// Game time now: where the clock stood when the window opened plus real time since.
  int64_t gameNow() const { return clock_.now(); }
  void syncWidgets();
  void record(const std::string& command);
  void closeEvent(QCloseEvent*) override;

  QPointF toTwips(QPointF px) const;
  QRectF toPixels(const Element& e) const;
  Element* elementAt(QPointF twips, bool forDrop = false);
  /// The value of a scroll bar at a point of it, held in its range.
  int scrollValueAt(const Element& e, QPointF twips) const;
  /// The map's cells that meet `dirty` (scene rectangles to repaint).
  void drawMap(QPainter& p, const std::vector<QRectF>& dirty);
  /// Turns one element of the paint list into pixels.
  void drawItem(QPainter& p, const PaintItem& it);
  /// Draws a picture into a scene rectangle the sharp way, snapped to whole device pixels.
  void drawPicture(QPainter& p, const QRectF& twips, const QPixmap& art);
  /// Draws the part of `art`, scaled to `at` (device pixels), that the paint being made repairs.
  void drawDamagedPart(QPainter& p, const QRect& at, const QImage& art);
  /// The sizes of the pictures the window has loaded, for the paint list.
  PictureSizes pictureSizes();
  /// Asks for a repaint of what changed since the last paint.
  void updateChanged(bool now = false);
  void toggleFullScreen();
  /// Puts the window in or out of full screen as the game's session wants it.
  void followFullScreen();
  void rememberSettings();

  const QPixmap& picture(const std::string& key);

  Game& game_;
  WindowClock clock_;
  double scale_ = 1.0;  ///< pixels per 15 twips
  QPointF origin_;      ///< top-left of the scene in the widget
  QHash<QString, QPixmap> pictures_;
  SharpPictures sharp_;
  std::vector<QRect> damage_;  ///< the paint being made: what it repairs, in device pixels
  DamageTracker tracker_;
  QSettings* store_ = nullptr;
  WindowSettings settings_;
  QLineEdit* nameEntry_ = nullptr;
  IntroMovie intro_;
  Element* dragging_ = nullptr;
  QPointF dragAt_;
  int wheelPartial_ = 0;  ///< eighths of a degree of wheel turn not yet a whole notch
  QString hoverName_;
  Recorder* recorder_ = nullptr;
  Keyboard keyboard_;                ///< the player's keymap, for the letters printed on the keys
  FILE* latencyTrace_ = nullptr;     ///< opt-in: key-to-painted times, one line per key
  std::vector<qint64> pendingKeys_;  ///< arrival times (ns) of keys not yet painted
};

}  // namespace tq
