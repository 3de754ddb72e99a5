#include "app/form1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidgetAction>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "coach/coach.h"
#include "core/input_door.h"
#include "core/key_dispatch.h"
#include "core/pause.h"
#include "presentation/sound.h"
#include "presentation/stats_screen.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

QColor qc(const Rgb& c) { return QColor(c.r, c.g, c.b); }

const QRectF kScene(0, 0, Form1::kTwipsWide, Form1::kTwipsHigh);

/// Whether a scene rectangle meets any of the rectangles to repaint.
bool Touches(const std::vector<QRectF>& dirty, const QRectF& r) {
  for (const QRectF& d : dirty)
    if (d.intersects(r)) return true;
  return false;
}

QRectF visibleArea(const Element& e) { return VisibleArea(e, kScene); }

/// Where a scene rectangle lands in whole device pixels under the painter's transform.
QRect DevicePlace(const QPainter& p, const QRectF& twips, qreal dpr) {
  const QRectF px = p.transform().mapRect(twips);
  const QPoint a(qRound(px.left() * dpr), qRound(px.top() * dpr));
  const QPoint b(qRound(px.right() * dpr), qRound(px.bottom() * dpr));
  return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

// Draws a one-pixel 3D bevel: raised (light top-left) or sunken (dark top-left).
void bevel(QPainter& p, const QRectF& r, bool sunken) {
  const QColor light(255, 255, 255), dark(96, 96, 96);
  p.setPen(QPen(sunken ? dark : light, 0));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QPen(sunken ? light : dark, 0));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Form1::Form1(Game& game, Recorder* recorder, QSettings* store, QWidget* parent)
    : QWidget(parent), game_(game), store_(store), recorder_(recorder) {
  setWindowTitle(QString::fromStdString(game_.screen.Form1.caption));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Only what changed is painted; the rest of the window keeps what it shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kTwipsWide / 15, kTwipsHigh / 15);
  setMinimumSize(kTwipsWide / 30, kTwipsHigh / 30);
  if (store_) {
    settings_ = LoadWindowSettings(*store_);
    SetVolume(game_, VolumeKind::Effects, settings_.effectsVolume);
    SetVolume(game_, VolumeKind::Music, settings_.musicVolume);
  }

  nameEntry_ = new QLineEdit(this);
  nameEntry_->hide();
  connect(nameEntry_, &QLineEdit::textEdited, this, [this](const QString& t) {
    game_.timers.advanceTo(game_, gameNow());
    const std::string text = t.toStdString();
    record("text Text1 " + text);
    door::EnterText(game_, "Text1", text);
    afterEvent();
  });
  qApp->installEventFilter(this);
  // The Statystyki keyboard shows the player's layout; it follows a change of layout at the next key.
  if (auto rows = keyboard_.newLetterRows()) SetStatsKeyboard(game_, *rows);

  tick_.setSingleShot(true);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, &Form1::onClockTick);
  clock_.start();
  timeBase_ = game_.timers.now();  // a script run before the window may have moved the clock
  // Opt-in input latency trace: microseconds from a key's arrival to the end of the paint that
  // shows its effect, one line per key.
  if (QByteArray path = qgetenv("TAPQUEST_LATENCY_TRACE"); !path.isEmpty())
    latencyTrace_ = std::fopen(path.constData(), "w");
  armClock();
  syncWidgets();
  QTimer::singleShot(0, this, [this] { afterEvent(); });
}

Form1::~Form1() = default;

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
  if (settings_.fullScreen)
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

int64_t Form1::gameNow() const {
  // TAPQUEST_STILL keeps the game clock where a --script left it (screenshots of a moment).
  static const bool still = qEnvironmentVariableIsSet("TAPQUEST_STILL");
  return still ? timeBase_ : timeBase_ + clock_.elapsed();
}

void Form1::armClock() {
  int64_t due = game_.timers.nextDue();
  if (due < 0) {
    tick_.stop();
    return;
  }
  int64_t wait = due - gameNow();
  tick_.start(static_cast<int>(std::max<int64_t>(0, wait)));
}

void Form1::onClockTick() {
  game_.timers.advanceTo(game_, gameNow());
  afterEvent();
}

void Form1::afterEvent(bool paintNow) {
  if (game_.session.quitRequested) {
    close();
    return;
  }
  syncWidgets();
  armClock();
  // A key's effect is painted before the next event is taken, so nothing typed waits on screen.
  updateChanged(paintNow);
}

QRegion Form1::changedRegion() {
  const std::vector<QRectF> changed =
      tracker_.changes(game_, kScene, [this](const Element& e) { return drawnArea(e); });
  QRegion region;
  for (const QRectF& r : changed) {
    const QRectF px(origin_ + r.topLeft() * (scale_ / 15.0), r.size() * (scale_ / 15.0));
    // A border's pen reaches a little past its element.
    region += px.toAlignedRect().adjusted(-2, -2, 2, 2);
  }
  return region;
}

void Form1::updateChanged(bool now) {
  const QRegion region = changedRegion();
  if (region.isEmpty()) {
    // Nothing to show: a key without a visible effect leaves nothing waiting for a paint.
    if (now && !pendingKeys_.empty()) pendingKeys_.pop_back();
    return;
  }
  if (now)
    repaint(region);
  else
    update(region);
}

void Form1::record(const std::string& command) {
  if (recorder_) recorder_->note(game_.timers.now(), command);
}

void Form1::closeEvent(QCloseEvent* e) {
  rememberSettings();
  if (recorder_) recorder_->close(game_.timers.now());
  QWidget::closeEvent(e);
}

void Form1::onKey(int vk) {
  if (vk < 0) return;
  if (latencyTrace_) pendingKeys_.push_back(clock_.nsecsElapsed());
  // Ticks that fell due before the key are run first, so the key sees the state it was pressed on.
  game_.timers.advanceTo(game_, gameNow());
  record("key " + std::to_string(vk));
  door::Key(game_, vk);
  afterEvent(true);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == this || watched == nameEntry_)) {
    auto* ke = static_cast<QKeyEvent*>(event);
    // Full screen on F12 or Alt+Enter: the window's own keys, never passed to the game (in a
    // fight any key counts).
    const bool altEnter =
        (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && (ke->modifiers() & Qt::AltModifier);
    if (ke->key() == Qt::Key_F12 || altEnter) {
      if (!ke->isAutoRepeat()) toggleFullScreen();
      return true;
    }
    // The name entry types its text; the game still sees the key (no map is live there).
    const int vk = keyboard_.virtualKeyOf(*ke);
    if (auto rows = keyboard_.newLetterRows()) SetStatsKeyboard(game_, *rows);
    onKey(vk);
    if (watched == nameEntry_) return false;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool Form1::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate && !Paused(game_)) {
    // Leaving the window pauses the game: no blow lands while the player is elsewhere.
    game_.timers.advanceTo(game_, gameNow());
    record("pause");
    door::FocusLost(game_);
    afterEvent();
  }
  if (e->type() == QEvent::ToolTip) {
    auto* he = static_cast<QHelpEvent*>(e);
    Element* el = elementAt(toTwips(he->pos()));
    if (el && !el->toolTip.empty())
      QToolTip::showText(he->globalPos(), QString::fromStdString(el->toolTip), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(e);
}

void Form1::resizeEvent(QResizeEvent*) {
  const qreal dpr = devicePixelRatioF();
  double s = std::min(width() * 15.0 / kTwipsWide, height() * 15.0 / kTwipsHigh);
  // Whole steps count device pixels: on a screen of ratio 2, "1.5x" is three device pixels an art pixel.
  if (settings_.wholeSteps && s * dpr >= 1.0) s = std::floor(s * dpr + 1e-9) / dpr;
  scale_ = s;
  // The scene starts on a whole device pixel, so the art's pixel edges fall on the screen's.
  auto snap = [dpr](double v) { return std::round(v * dpr) / dpr; };
  origin_ =
      QPointF(snap((width() - kTwipsWide / 15.0 * scale_) / 2), snap((height() - kTwipsHigh / 15.0 * scale_) / 2));
  sharp_.clear();
  tracker_.forgetAll();
  syncWidgets();
}

void Form1::wheelEvent(QWheelEvent* we) {
  Element* e = elementAt(toTwips(we->position()));
  // A touchpad sends small steps: they add up to whole notches.
  wheelPartial_ += we->angleDelta().y();
  const int notches = wheelPartial_ / 120;
  wheelPartial_ %= 120;
  if (!e || notches == 0) return;
  game_.timers.advanceTo(game_, gameNow());
  if (door::Wheel(game_, e->name, notches) != InputOutcome::Done) return;
  record("wheel " + e->name + " " + std::to_string(notches));
  rememberSettings();
  afterEvent();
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
      game_.timers.advanceTo(game_, gameNow());
      SetVolume(game_, kind, v);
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

QPointF Form1::toTwips(QPointF px) const { return (px - origin_) * (15.0 / scale_); }

QRectF Form1::toPixels(const Element& e) const {
  double k = scale_ / 15.0;
  return QRectF(origin_.x() + e.absLeft() * k, origin_.y() + e.absTop() * k, e.width * k, e.height * k);
}

void Form1::syncWidgets() {
  const Element& t = game_.screen.Text1;
  if (t.shown()) {
    QRectF r = toPixels(t);
    nameEntry_->setGeometry(r.toRect());
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(8, static_cast<int>(t.fontSize * 1.33 * scale_)));
    nameEntry_->setFont(f);
    if (nameEntry_->text().toStdString() != t.text) nameEntry_->setText(QString::fromStdString(t.text));
    nameEntry_->show();
    if (game_.screen.focus == &game_.screen.Text1 && !nameEntry_->hasFocus()) nameEntry_->setFocus();
  } else if (nameEntry_->isVisible()) {
    nameEntry_->hide();
    setFocus();
  }
  const Element& b = game_.screen.WebBrowser1;
  if (b.shown() && !b.picture.empty()) {
    if (!movie_ && !movieRefused_) {
      auto path = game_.files.find(b.picture, "media");
      // A file far beyond any intro picture is not ours: the intro plays on without it.
      std::error_code ec;
      const auto size = std::filesystem::file_size(path, ec);
      movieRefused_ = !ec && size > kMaxIntroPictureBytes;
      if (!movieRefused_) {
        movie_ = new QMovie(QString::fromStdString(path.string()), QByteArray(), this);
        connect(movie_, &QMovie::frameChanged, this, [this] {
          // Only the picture's own place is repainted.
          const QRectF r = toPixels(game_.screen.WebBrowser1);
          update(r.toAlignedRect().adjusted(-1, -1, 1, 1));
        });
        movie_->start();
      }
    }
  } else {
    movieRefused_ = false;
    if (movie_) {
      movie_->stop();
      movie_->deleteLater();
      movie_ = nullptr;
    }
  }
}

const QPixmap& Form1::picture(const std::string& key) {
  QString k = QString::fromStdString(key);
  auto it = pictures_.find(k);
  if (it != pictures_.end()) return *it;
  QPixmap pm;
  auto dir = game_.files.dataSubdir("pictures");
  if (!dir.empty()) pm.load(QString::fromStdString((dir / (key + ".png")).string()));
  return *pictures_.insert(k, pm);
}

void Form1::drawPicture(QPainter& p, const QRectF& twips, const QPixmap& art) {
  const qreal dpr = devicePixelRatioF();
  const QRect at = DevicePlace(p, twips, dpr);
  if (at.isEmpty() || art.isNull()) return;
  if (!SharpPictures::keeps(at.size())) {
    drawDamagedPart(p, at, art.toImage());
    return;
  }
  const QPixmap& pm = sharp_.get(art, at.size(), dpr);
  // Drawn unscaled on whole device pixels: the scaling is already in the picture.
  const QTransform t = p.transform();
  p.resetTransform();
  p.drawPixmap(QPointF(at.topLeft()) / dpr, pm);
  p.setTransform(t);
}

void Form1::drawDamagedPart(QPainter& p, const QRect& at, const QImage& art) {
  const qreal dpr = devicePixelRatioF();
  const QTransform t = p.transform();
  p.resetTransform();
  for (const QRect& d : damage_) {
    const QRect part = (d & at).translated(-at.topLeft());
    if (part.isEmpty()) continue;
    // In bands of about 256 KB: a whole window's worth is never held beside the window's buffer.
    const SharpScaler scaler(art, at.size(), part.left(), part.width());
    const int rows = std::max(1, 65536 / part.width());
    for (int top = part.top(); top <= part.bottom(); top += rows) {
      QImage piece = scaler.rows(top, std::min(rows, part.bottom() + 1 - top));
      piece.setDevicePixelRatio(dpr);
      p.drawImage(QPointF(at.topLeft() + QPoint(part.left(), top)) / dpr, piece);
    }
  }
  p.setTransform(t);
}

QRectF Form1::drawnArea(const Element& e) {
  QRectF r(e.absLeft(), e.absTop(), e.width, e.height);
  if (e.kind == ElementKind::Image && (e.width <= 0 || e.height <= 0) && !e.picture.empty()) {
    const QPixmap& pm = picture(e.picture);
    r.setSize(QSizeF(pm.width() * 15.0, pm.height() * 15.0));
  }
  return r;
}

void Form1::drawMap(QPainter& p, const std::vector<QRectF>& dirty) {
  const MapGrid& m = game_.state.map;
  for (int cell = 0; cell < kMapCells; ++cell) {
    QRectF r(cell % kMapColumns * kCellTwips, cell / kMapColumns * kCellTwips, 375, 375);
    if (!Touches(dirty, r)) continue;
    if (m.fog[cell]) {
      p.fillRect(r, Qt::black);
      continue;
    }
    drawPicture(p, r, picture(TilePictureKey(m.picture[cell])));
  }
}

void Form1::drawElement(QPainter& p, const Element& e) {
  QRectF r(e.absLeft(), e.absTop(), e.width, e.height);
  auto font = [&](const Element& el) {
    QFont f(el.mono ? "Liberation Mono" : "DejaVu Sans");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(el.fontSize * 20.0))));  // points -> twips
    f.setBold(el.bold);
    return f;
  };
  int align = (e.align == Align::Center ? Qt::AlignHCenter : e.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
  switch (e.kind) {
    case ElementKind::Frame: {
      if (!e.transparent) p.fillRect(r, qc(e.back));
      if (e.border) {
        p.setPen(QPen(qc(e.borderColor), 15));
        p.drawRect(r.adjusted(7, 7, -7, -7));
      }
      if (!e.caption.empty() && e.border) {
        p.setFont(font(e));
        p.setPen(qc(e.fore));
        p.drawText(r.adjusted(90, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(e.caption));
      }
      break;
    }
    case ElementKind::Label: {
      // A sunken bordered cell (a typed letter in a fight) is pressed in: a shaded face and a
      // double bevel, so the player's progress shows at a glance.
      const bool pressed = e.sunken && e.border;
      if (!e.transparent) p.fillRect(r, pressed ? qc(e.back).darker(135) : qc(e.back));
      if (pressed) {
        bevel(p, r, true);
        bevel(p, r.adjusted(15, 15, -15, -15), true);
      } else if (e.sunken) {
        bevel(p, r, true);
      } else if (e.border) {
        p.setPen(QPen(QColor(0, 0, 0), 0));
        p.drawRect(r);
      }
      p.setFont(font(e));
      p.setPen(qc(e.fore));
      int flags = align | (e.wordWrap ? Qt::TextWordWrap | Qt::AlignTop : Qt::AlignVCenter);
      if (e.mono) flags = Qt::AlignCenter;
      p.drawText(r.adjusted(e.mono ? 0 : 30, 0, e.mono ? 0 : -30, 0), flags, QString::fromStdString(e.caption));
      break;
    }
    case ElementKind::Image: {
      const QPixmap& pm = picture(e.picture);
      if (!pm.isNull()) {
        QRectF target = r;
        if (e.width <= 0 || e.height <= 0) target.setSize(QSizeF(pm.width() * 15.0, pm.height() * 15.0));
        drawPicture(p, target, pm);
      }
      if (e.sunken) bevel(p, r, true);
      break;
    }
    case ElementKind::Shape: {
      if (e.width <= 0 || e.height <= 0) break;  // an empty bar draws nothing, not even its edge
      if (e.fill == FillStyle::Solid)
        p.fillRect(r, qc(e.back));
      else if (e.fill == FillStyle::DiagonalHatch)
        p.fillRect(r, QBrush(qc(e.borderColor), Qt::FDiagPattern));
      p.setPen(QPen(qc(e.borderColor), 15));
      p.drawRect(r);
      break;
    }
    case ElementKind::Button: {
      p.fillRect(r, qc(e.back));
      bevel(p, r, false);
      if (game_.screen.focus == &e) {
        p.setPen(QPen(QColor(0, 0, 0), 0, Qt::DotLine));
        p.drawRect(r.adjusted(45, 45, -45, -45));
      }
      p.setFont(font(e));
      p.setPen(e.enabled ? qc(e.fore) : QColor(150, 150, 150));
      p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(e.caption));
      break;
    }
    case ElementKind::TextBox:
      p.fillRect(r, Qt::white);
      bevel(p, r, true);
      break;  // the real entry widget draws the text
    case ElementKind::ListBox: {
      p.fillRect(r, e.enabled ? QColor(255, 255, 255) : QColor(236, 236, 236));
      bevel(p, r, true);
      p.setFont(font(e));
      const double rowH = e.rowHeight();
      for (size_t i = 0; i < e.items.size(); ++i) {
        QRectF row(r.left() + 30, r.top() + 30 + i * rowH, r.width() - 60, rowH);
        if (row.bottom() > r.bottom()) break;
        if (static_cast<int>(i) == e.selected) {
          p.fillRect(row, QColor(0, 0, 128));
          p.setPen(Qt::white);
        } else {
          p.setPen(Qt::black);
        }
        p.drawText(row.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(e.items[i]));
      }
      break;
    }
    case ElementKind::Option: {
      if (!e.transparent) p.fillRect(r, qc(e.back));
      QRectF dot(r.left() + 30, r.center().y() - 90, 180, 180);
      p.setBrush(Qt::white);
      p.setPen(QPen(QColor(64, 64, 64), 0));
      p.drawEllipse(dot);
      if (e.checked) {
        p.setBrush(Qt::black);
        p.drawEllipse(dot.adjusted(50, 50, -50, -50));
      }
      p.setBrush(Qt::NoBrush);
      p.setFont(font(e));
      p.setPen(qc(e.fore));
      p.drawText(r.adjusted(270, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(e.caption));
      break;
    }
    case ElementKind::ScrollBar: {
      p.fillRect(r, e.enabled ? QColor(220, 220, 220) : QColor(236, 236, 236));
      bevel(p, r, true);
      double span = std::max(1, e.maximum - e.minimum);
      double thumbW = std::max(150.0, r.width() / 8);
      double x = r.left() + (r.width() - thumbW) * (e.value - e.minimum) / span;
      QRectF thumb(x, r.top(), thumbW, r.height());
      p.fillRect(thumb, e.enabled ? QColor(192, 192, 192) : QColor(224, 224, 224));
      bevel(p, thumb, false);
      break;
    }
    case ElementKind::ProgressBar: {
      p.fillRect(r, Qt::white);
      bevel(p, r, true);
      QRectF fill = r.adjusted(30, 30, -30, -30);
      fill.setWidth(fill.width() * std::clamp(e.value, 0, 100) / 100.0);
      p.fillRect(fill, QColor(0, 0, 160));
      break;
    }
    case ElementKind::Chart:
      drawChart(p, e, r, font(e));
      break;
    case ElementKind::Browser:
      if (movie_) {
        // The intro's frames change as it plays: scaled as they come, not kept.
        const QRect at = DevicePlace(p, r, devicePixelRatioF());
        if (!at.isEmpty()) drawDamagedPart(p, at, movie_->currentImage());
      }
      break;
  }
}

void Form1::paintEvent(QPaintEvent* pe) {
  QPainter p(this);
  p.fillRect(pe->rect(), Qt::black);
  p.translate(origin_);
  p.scale(scale_ / 15.0, scale_ / 15.0);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // Only what meets the damaged part of the window is drawn; the rest is still on screen.
  std::vector<QRectF> dirty;
  const QTransform toScene = p.transform().inverted();
  const qreal dpr = devicePixelRatioF();
  damage_.clear();
  for (const QRect& r : pe->region()) {
    dirty.push_back(toScene.mapRect(QRectF(r)));
    damage_.push_back(QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect());
  }
  p.setClipRect(kScene);
  p.fillRect(kScene, QColor(40, 32, 24));

  if (game_.session.mapLoaded) {
    drawMap(p, dirty);
  } else if (const QPixmap& backdrop = picture("backdrop/title"); !backdrop.isNull()) {
    // Before any map: dusk over the king's land behind the start menu and the intro.
    drawPicture(p, QRectF(0, 0, kMapColumns * kCellTwips, kMapRows * kCellTwips), backdrop);
  }
  for (const Element* e : game_.screen.all()) {
    if (e == &game_.screen.Form1 || !e->shown()) continue;
    if (e == dragging_) continue;
    const QRectF area = visibleArea(*e);
    if (!Touches(dirty, drawnArea(*e) & area)) continue;
    p.setClipRect(area);
    drawElement(p, *e);
  }
  p.setClipRect(QRectF(0, 0, kTwipsWide, kTwipsHigh));
  if (latencyTrace_ && !pendingKeys_.empty()) {
    const qint64 painted = clock_.nsecsElapsed();
    for (qint64 arrived : pendingKeys_)
      std::fprintf(latencyTrace_, "%lld\n", static_cast<long long>((painted - arrived) / 1000));
    std::fflush(latencyTrace_);
    pendingKeys_.clear();
  }
  if (dragging_) {
    // The token follows the pointer while it is dragged.
    Element ghost = *dragging_;
    ghost.parent = nullptr;
    ghost.left = static_cast<int>(dragAt_.x() - dragging_->width / 2);
    ghost.top = static_cast<int>(dragAt_.y() - dragging_->height / 2);
    drawElement(p, ghost);
  }
}

Element* Form1::elementAt(QPointF t, bool forDrop) {
  const auto& all = game_.screen.all();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Element* e = *it;
    if (e == &game_.screen.Form1 || !e->shown() || e == dragging_) continue;
    if (forDrop && e->kind == ElementKind::Frame) continue;
    QRectF r(e->absLeft(), e->absTop(), e->width, e->height);
    if (r.contains(t) && visibleArea(*e).contains(t)) return e;
  }
  return nullptr;
}

void Form1::mousePressEvent(QMouseEvent* me) {
  if (me->button() != Qt::LeftButton) return;
  game_.timers.advanceTo(game_, gameNow());
  // The pointer becomes one call of the door: a press on nothing still sends a notice away and
  // resumes a paused game; a list's row or a scroll bar's value is worked out here, in range.
  const QPointF t = toTwips(me->position());
  Element* e = elementAt(t);
  std::string call = "click " + (e ? e->name : std::string());
  InputOutcome outcome;
  if (e && e->enabled && e->draggable) {
    call.clear();
    outcome = door::Grab(game_, e->name);
    if (outcome == InputOutcome::Done) {
      dragging_ = e;
      dragAt_ = t;
    }
  } else if (e && e->enabled && e->kind == ElementKind::ListBox && !Paused(game_)) {
    const int row = static_cast<int>((t.y() - e->absTop() - 30) / e->rowHeight());
    const bool onRow = row >= 0 && row < static_cast<int>(e->items.size());
    call = onRow ? "select " + e->name + " " + std::to_string(row) : std::string();
    outcome = onRow ? door::SelectRow(game_, e->name, row) : door::Click(game_, "");
  } else if (e && e->enabled && e->kind == ElementKind::ScrollBar && !Paused(game_)) {
    const int value = scrollValueAt(*e, t);
    call = "scroll " + e->name + " " + std::to_string(value);
    outcome = door::Scroll(game_, e->name, value);
  } else {
    if (!e || !e->enabled) call.clear();
    outcome = door::Click(game_, e && e->enabled ? e->name : std::string());
  }
  if (outcome == InputOutcome::Resumed)
    record("resume");
  else if (!call.empty())
    record(call);
  afterEvent();
}

int Form1::scrollValueAt(const Element& e, QPointF t) const {
  const double frac = (t.x() - e.absLeft()) / std::max(1, e.width);
  return std::clamp(e.minimum + static_cast<int>(std::lround(frac * (e.maximum - e.minimum))), e.minimum, e.maximum);
}

void Form1::mouseMoveEvent(QMouseEvent* me) {
  QPointF t = toTwips(me->position());
  if (dragging_) {
    dragAt_ = t;
    update();
    return;
  }
  game_.timers.advanceTo(game_, gameNow());
  Element* e = elementAt(t);
  if (e && e->kind == ElementKind::ScrollBar && (me->buttons() & Qt::LeftButton) && e->enabled) {
    const int value = scrollValueAt(*e, t);
    record("scroll " + e->name + " " + std::to_string(value));
    door::Scroll(game_, e->name, value);
  }
  record("move " + (e ? e->name : std::string("Form1")));
  door::PointerMove(game_, e ? e->name : "Form1");
  afterEvent();
}

void Form1::mouseReleaseEvent(QMouseEvent* me) {
  if (!dragging_) return;
  Element* source = dragging_;
  dragging_ = nullptr;
  game_.timers.advanceTo(game_, gameNow());
  Element* target = elementAt(toTwips(me->position()), true);
  if (target && target != source) {
    record("drag " + source->name + " " + target->name);
    door::Drag(game_, source->name, target->name);
  }
  afterEvent();
}

}  // namespace tq

namespace tq {

// The coach's chart: speed (left axis, up to the element's value in words a minute) and accuracy
// (right axis, 0..100%) of the last fights, oldest on the left.
void Form1::drawChart(QPainter& p, const Element& e, const QRectF& r, const QFont& font) {
  const QColor speedColour(36, 84, 196), accuracyColour(222, 118, 16), grid(205, 192, 160);
  p.fillRect(r, qc(e.back));
  p.setPen(QPen(qc(e.fore), 15));
  p.drawRect(r);
  p.setFont(font);
  if (!e.caption.empty()) {
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(e.caption));
    return;
  }
  const QRectF plot = r.adjusted(540, 330, -600, -300);
  const double ceiling = std::max(1, e.value);
  for (int k = 0; k <= 4; ++k) {
    const double y = plot.bottom() - plot.height() * k / 4;
    p.setPen(QPen(grid, 0));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(speedColour);
    p.drawText(QRectF(r.left(), y - 120, 480, 240), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(static_cast<int>(ceiling * k / 4)));
    p.setPen(accuracyColour);
    p.drawText(QRectF(plot.right() + 60, y - 120, 540, 240), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(25 * k) + "%");
  }
  const auto& fights = CoachOf(game_).model.recent;
  const size_t n = fights.size();
  auto x = [&](size_t i) { return n < 2 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1); };
  QPolygonF speed, accuracy;
  for (size_t i = 0; i < n; ++i) {
    speed << QPointF(x(i), plot.bottom() - plot.height() * std::min(1.0, fights[i].wpm / ceiling));
    accuracy << QPointF(x(i), plot.bottom() - plot.height() * std::clamp(fights[i].accuracy, 0.0, 100.0) / 100);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  for (auto [line, colour] : {std::pair{&accuracy, accuracyColour}, std::pair{&speed, speedColour}}) {
    p.setPen(QPen(colour, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (n == 1) {
      p.setBrush(colour);
      p.drawEllipse(line->front(), 45, 45);
      p.setBrush(Qt::NoBrush);
    } else {
      p.drawPolyline(*line);
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // The key to the two lines, above the plot.
  p.setPen(QPen(speedColour, 30));
  p.drawLine(QPointF(plot.left(), r.top() + 165), QPointF(plot.left() + 300, r.top() + 165));
  p.drawText(QRectF(plot.left() + 360, r.top() + 45, 2400, 240), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(game_.texts.get("coach.chart.speed")));
  p.setPen(QPen(accuracyColour, 30));
  p.drawLine(QPointF(plot.left() + 2400, r.top() + 165), QPointF(plot.left() + 2700, r.top() + 165));
  p.drawText(QRectF(plot.left() + 2760, r.top() + 45, 2400, 240), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(game_.texts.get("coach.chart.accuracy")));
  p.setPen(qc(e.fore));
  p.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 240), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(game_.texts.get("coach.chart.older")));
  p.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 240), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromStdString(game_.texts.get("coach.chart.latest")));
}

}  // namespace tq
