// How the window paints: the map's cells, the pictures scaled the sharp way, and every element of
// the screen model by its kind, only where the window was damaged.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/form1.h"
#include "app/stats_chart.h"
#include "coach/coach.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

QColor qc(const Rgb& c) { return QColor(c.r, c.g, c.b); }

/// Whether a scene rectangle meets any of the rectangles to repaint.
bool Touches(const std::vector<QRectF>& dirty, const QRectF& r) {
  for (const QRectF& d : dirty)
    if (d.intersects(r)) return true;
  return false;
}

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
    const QRectF area = VisibleArea(*e, kScene);
    if (!Touches(dirty, drawnArea(*e) & area)) continue;
    p.setClipRect(area);
    drawElement(p, *e);
  }
  // A panel that holds the hero and refused a key lights its frame, over its own content.
  for (const Element* e : game_.screen.all()) {
    if (!e->flashing || !e->shown()) continue;
    p.setClipRect(VisibleArea(*e, kScene));
    p.setPen(QPen(QColor(255, 214, 64), 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(e->absLeft(), e->absTop(), e->width, e->height).adjusted(30, 30, -30, -30));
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
      DrawStatsChart(p, e, r, font(e), CoachOf(game_).model.recent, game_.texts);
      break;
    case ElementKind::Browser:
      if (intro_.playing()) {
        // The intro's frames change as it plays: scaled as they come, not kept.
        const QRect at = DevicePlace(p, r, devicePixelRatioF());
        if (!at.isEmpty()) drawDamagedPart(p, at, intro_.frame());
      }
      break;
  }
}

}  // namespace tq
