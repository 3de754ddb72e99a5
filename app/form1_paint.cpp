// How the window paints: the map's cells, the pictures scaled the sharp way, and the core's paint
// list turned into pixels, only where the window was damaged.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "app/form1.h"
#include "app/stats_chart.h"
#include "coach/coach.h"
#include "core/damage_tracker.h"
#include "core/paint_list.h"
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
  const QColor light = qc(kBevelLight), dark = qc(kBevelDark);
  p.setPen(QPen(sunken ? dark : light, 0));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QPen(sunken ? light : dark, 0));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

QRectF Qr(const TwipsRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

QFont fontOf(const PaintFont& f) {
  QFont font(QString::fromStdString(f.family));
  font.setPixelSize(f.sizeTwips);
  font.setBold(f.bold);
  return font;
}

void outline(QPainter& p, const Outline& o) {
  p.setPen(QPen(qc(o.color), o.penTwips, o.dotted ? Qt::DotLine : Qt::SolidLine));
  p.drawRect(Qr(o.rect));
}

void text(QPainter& p, const PaintText& t) {
  int flags = t.align == Align::Center ? Qt::AlignHCenter : t.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
  flags |= t.top ? Qt::AlignTop : Qt::AlignVCenter;
  if (t.wrap) flags |= Qt::TextWordWrap;
  p.setPen(qc(t.color));
  p.drawText(Qr(t.rect), flags, QString::fromStdString(t.text));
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
  const PictureSizes sizes = pictureSizes();
  const std::vector<PaintItem> items = PaintList(game_.screen, sizes, dragging_);
  for (const PaintItem& it : items) {
    if (!Touches(dirty, Qr(it.area))) continue;
    p.setClipRect(Qr(it.clip));
    drawItem(p, it);
  }
  // A panel that holds the hero and refused a key lights its frame, over its own content.
  p.setBrush(Qt::NoBrush);
  for (const PaintItem& it : items) {
    if (!it.flash || !Touches(dirty, Qr(it.area))) continue;
    p.setClipRect(Qr(it.clip));
    outline(p, *it.flash);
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
    drawItem(p, PaintItemOf(ghost, false, sizes));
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

PictureSizes Form1::pictureSizes() {
  return [this](const std::string& key) {
    const QPixmap& pm = picture(key);
    return PictureSize{pm.width(), pm.height()};
  };
}

void Form1::drawMap(QPainter& p, const std::vector<QRectF>& dirty) {
  const MapGrid& m = game_.state.map;
  for (int cell = 0; cell < kMapCells; ++cell) {
    const QRectF r = Qr(MapCellRect(cell));
    if (!Touches(dirty, r)) continue;
    if (m.fog[cell]) {
      p.fillRect(r, Qt::black);
      continue;
    }
    drawPicture(p, r, picture(TilePictureKey(m.picture[cell])));
  }
}

void Form1::drawItem(QPainter& p, const PaintItem& it) {
  const QRectF r = Qr(it.rect);
  if (it.fill == Fill::Solid)
    p.fillRect(r, it.shadePercent != 100 ? qc(it.fillColor).darker(it.shadePercent) : qc(it.fillColor));
  else if (it.fill == Fill::Hatch)
    p.fillRect(r, QBrush(qc(it.fillColor), Qt::FDiagPattern));
  if (!it.picture.empty())
    if (const QPixmap& pm = picture(it.picture); !pm.isNull()) drawPicture(p, Qr(it.pictureRect), pm);
  if (it.bevel != Bevel::None) bevel(p, r, it.bevel != Bevel::Raised);
  if (it.bevel == Bevel::Pressed) bevel(p, r.adjusted(15, 15, -15, -15), true);
  if (it.outline) outline(p, *it.outline);
  if (it.focus) outline(p, *it.focus);
  if (it.dot) {
    p.setBrush(qc(it.dot->face));
    p.setPen(QPen(qc(it.dot->edge), 0));
    p.drawEllipse(Qr(it.dot->ring));
    if (it.dot->checked) {
      p.setBrush(qc(it.dot->centreColor));
      p.drawEllipse(Qr(it.dot->centre));
    }
    p.setBrush(Qt::NoBrush);
  }
  if (it.kind == ElementKind::ListBox || it.caption) p.setFont(fontOf(it.font));
  for (const ListRow& row : it.rows) {
    if (row.highlight) p.fillRect(Qr(row.rect), qc(*row.highlight));
    text(p, row.text);
  }
  for (const std::optional<PaintBox>& box : {it.thumb, it.bar}) {
    if (!box) continue;
    p.fillRect(Qr(box->rect), qc(box->color));
    if (box->bevel != Bevel::None) bevel(p, Qr(box->rect), box->bevel != Bevel::Raised);
  }
  if (it.caption) text(p, *it.caption);
  if (it.kind == ElementKind::Chart)
    DrawStatsChart(p, *it.element, r, fontOf(it.font), CoachOf(game_).model.recent, game_.texts);
  if (it.kind == ElementKind::Browser && intro_.playing()) {
    // The intro's frames change as it plays: scaled as they come, not kept.
    const QRect at = DevicePlace(p, r, devicePixelRatioF());
    if (!at.isEmpty()) drawDamagedPart(p, at, intro_.frame());
  }
}

}  // namespace tq
