#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "app/recorder.h"
#include "core/game.h"

namespace tq {

/// The game's window: draws the screen model scaled to fit, turns input into the game's events
/// and feeds the game clock with real time. It decides no rule of the game.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Game& game, Recorder* recorder = nullptr, QWidget* parent = nullptr);

  /// Logical client size in twips at 1x.
  static constexpr int kTwipsWide = 11900;
  static constexpr int kTwipsHigh = 8650;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* e) override;

 private:
  void onKey(int vk);
  void onClockTick();
  void afterEvent(bool paintNow = false);
  void armClock();
  /// Game time now: where the clock stood when the window opened plus real time since.
  int64_t gameNow() const;
  void syncWidgets();
  void record(const std::string& command);
  void closeEvent(QCloseEvent*) override;

  QPointF toTwips(QPointF px) const;
  QRectF toPixels(const Element& e) const;
  Element* elementAt(QPointF twips, bool forDrop = false);
  void drawMap(QPainter& p);
  void drawElement(QPainter& p, const Element& e);
  void drawChart(QPainter& p, const Element& e, const QRectF& r, const QFont& font);

  const QPixmap& picture(const std::string& key);

  Game& game_;
  QElapsedTimer clock_;
  int64_t timeBase_ = 0;
  QTimer tick_;
  double scale_ = 1.0;  ///< pixels per 15 twips
  QPointF origin_;      ///< top-left of the scene in the widget
  QHash<QString, QPixmap> pictures_;
  QLineEdit* nameEntry_ = nullptr;
  QMovie* movie_ = nullptr;
  Element* dragging_ = nullptr;
  QPointF dragAt_;
  QString hoverName_;
  Recorder* recorder_ = nullptr;
  FILE* latencyTrace_ = nullptr;     ///< opt-in: key-to-painted times, one line per key
  std::vector<qint64> pendingKeys_;  ///< arrival times (ns) of keys not yet painted
};

}  // namespace tq
