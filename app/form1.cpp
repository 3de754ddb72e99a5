#include "app/form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/input_door.h"
#include "core/key_dispatch.h"
#include "presentation/sound.h"
#include "presentation/stats_screen.h"

namespace tq {

Form1::Form1(Game& game, Recorder* recorder, QSettings* store, QWidget* parent)
    : QWidget(parent),
      game_(game),
      store_(store),
      intro_(this,
             [this] {
               // Only the picture's own place is repainted.
               const QRectF r = toPixels(game_.screen.WebBrowser1);
               update(r.toAlignedRect().adjusted(-1, -1, 1, 1));
             }),
      recorder_(recorder) {
  setWindowTitle(QString::fromStdString(game_.screen.Form1.caption));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Only what changed is painted; the rest of the window keeps what it shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kTwipsWide / 15, kTwipsHigh / 15);
  setMinimumSize(kTwipsWide / 30, kTwipsHigh / 30);
  if (store_) {
    settings_ = LoadWindowSettings(*store_);
    door::Volume(game_, VolumeKind::Effects, settings_.effectsVolume);
    door::Volume(game_, VolumeKind::Music, settings_.musicVolume);
  }

  nameEntry_ = new QLineEdit(this);
  nameEntry_->hide();
  connect(nameEntry_, &QLineEdit::textEdited, this, [this](const QString& t) {
    door::AdvanceTo(game_, gameNow());
    const std::string text = t.toStdString();
    record("text Text1 " + text);
    door::EnterText(game_, "Text1", text);
    afterEvent();
  });
  qApp->installEventFilter(this);
  // The Statystyki keyboard shows the player's layout; it follows a change of layout at the next key.
  if (auto rows = keyboard_.newLetterRows()) SetStatsKeyboard(game_, *rows);

  // A script run before the window may have moved the clock: it goes on from there.
  clock_.start(game_.timers.now(), this, [this] { onClockTick(); });
  // Opt-in input latency trace: microseconds from a key's arrival to the end of the paint that
  // shows its effect, one line per key.
  if (QByteArray path = qgetenv("TAPQUEST_LATENCY_TRACE"); !path.isEmpty())
    latencyTrace_ = std::fopen(path.constData(), "w");
  clock_.arm(game_.timers.nextDue());
  syncWidgets();
  QTimer::singleShot(0, this, [this] { afterEvent(); });
}

Form1::~Form1() = default;

void Form1::onClockTick() {
  door::AdvanceTo(game_, gameNow());
  afterEvent();
}

void Form1::afterEvent(bool paintNow) {
  if (game_.session.quitRequested) {
    close();
    return;
  }
  syncWidgets();
  followFullScreen();
  clock_.arm(game_.timers.nextDue());
  // A key's effect is painted before the next event is taken, so nothing typed waits on screen.
  updateChanged(paintNow);
}

QRegion Form1::changedRegion() {
  QRegion region;
  for (const TwipsRect& t : tracker_.changes(game_, pictureSizes())) {
    const QRectF r(t.left, t.top, t.width, t.height);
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
  door::Close(game_);
  rememberSettings();
  if (recorder_) recorder_->close(game_.timers.now());
  QWidget::closeEvent(e);
}

void Form1::onKey(int vk) {
  if (vk < 0) return;
  if (latencyTrace_) pendingKeys_.push_back(clock_.nsecsElapsed());
  // Ticks that fell due before the key are run first, so the key sees the state it was pressed on.
  door::AdvanceTo(game_, gameNow());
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
  if (e->type() == QEvent::WindowDeactivate) {
    // Leaving the window pauses the game: no blow lands while the player is elsewhere (the door
    // says whether it was not paused already, and only then is it recorded).
    door::AdvanceTo(game_, gameNow());
    if (door::FocusLost(game_) == InputOutcome::Done) {
      record("pause");
      afterEvent();
    }
  }
  // The window manager may change full screen too: the game's session follows the window.
  if (e->type() == QEvent::WindowStateChange) door::FullScreen(game_, isFullScreen());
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
  door::AdvanceTo(game_, gameNow());
  if (door::Wheel(game_, e->name, notches) != InputOutcome::Done) return;
  record("wheel " + e->name + " " + std::to_string(notches));
  rememberSettings();
  afterEvent();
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
  intro_.follow(game_.screen.WebBrowser1, game_.files);
}
Element* Form1::elementAt(QPointF t, bool forDrop) {
  const auto& all = game_.screen.all();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Element* e = *it;
    if (e == &game_.screen.Form1 || !e->shown() || e == dragging_) continue;
    if (forDrop && e->kind == ElementKind::Frame) continue;
    QRectF r(e->absLeft(), e->absTop(), e->width, e->height);
    const TwipsRect v = VisibleArea(*e);
    if (r.contains(t) && QRectF(v.left, v.top, v.width, v.height).contains(t)) return e;
  }
  return nullptr;
}

void Form1::mousePressEvent(QMouseEvent* me) {
  if (me->button() != Qt::LeftButton) return;
  door::AdvanceTo(game_, gameNow());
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
  } else if (e && e->enabled && e->kind == ElementKind::ListBox) {
    const int row = static_cast<int>((t.y() - e->absTop() - 30) / e->rowHeight());
    const bool onRow = row >= 0 && row < static_cast<int>(e->items.size());
    call = onRow ? "select " + e->name + " " + std::to_string(row) : std::string();
    outcome = onRow ? door::SelectRow(game_, e->name, row) : door::Click(game_, "");
  } else if (e && e->enabled && e->kind == ElementKind::ScrollBar) {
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
  door::AdvanceTo(game_, gameNow());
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
  door::AdvanceTo(game_, gameNow());
  Element* target = elementAt(toTwips(me->position()), true);
  if (target && target != source) {
    record("drag " + source->name + " " + target->name);
    door::Drag(game_, source->name, target->name);
  }
  afterEvent();
}

}  // namespace tq
