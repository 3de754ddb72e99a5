/*
 * Fills and frames the element, then shows either its caption alone or the chart. The chart is a
 * plot inset from the frame, with five grid lines, two lines of fights (speed against the
 * element's value, accuracy against 100%), a key above the plot and the words for oldest and
 * latest below it. All sizes are in the same units as `r`.
 */
#include "app/stats_chart.h"

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/text_catalogue.h"

namespace tq {

namespace {

QColor qc(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void DrawStatsChart(QPainter& p, const Element& e, const QRectF& r, const QFont& font,
                    const std::deque<FightPoint>& fights, const TextCatalogue& texts) {
  const QColor speedColour(36, 84, 196), accuracyColour(222, 118, 16), grid(205, 192, 160);
  p.fillRect(r, qc(e.back));
  p.setPen(QPen(qc(e.fore), 15));
  p.drawRect(r);
  p.setFont(font);
  if (!e.caption.empty()) {
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(e.caption));
    return;
  }
  // The margins hold the left axis labels (480 wide from r.left), the right axis labels (540 wide
  // from plot.right + 60), the key above and the end words below.
  const QRectF plot = r.adjusted(540, 330, -600, -300);
  // At least 1, so the divisions by `ceiling` never divide by zero; a value of 0 then labels the
  // grid 0, 0, 0, 0, 1.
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
  const size_t n = fights.size();
  // With fewer than two fights every point sits mid-plot; otherwise the points are spread evenly,
  // so three fights fall at the left edge, the centre and the right edge.
  auto x = [&](size_t i) { return n < 2 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1); };
  QPolygonF speed, accuracy;
  for (size_t i = 0; i < n; ++i) {
    // Speeds above the ceiling are held at the top line.
    speed << QPointF(x(i), plot.bottom() - plot.height() * std::min(1.0, fights[i].wpm / ceiling));
    accuracy << QPointF(x(i), plot.bottom() - plot.height() * std::clamp(fights[i].accuracy, 0.0, 100.0) / 100);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  // Accuracy is drawn first, so the speed line lies over it where they cross.
  for (auto [line, colour] : {std::pair{&accuracy, accuracyColour}, std::pair{&speed, speedColour}}) {
    p.setPen(QPen(colour, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // One fight gives no line to draw, so a filled dot of radius 45 marks it instead.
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
             QString::fromStdString(texts.get("coach.chart.speed")));
  p.setPen(QPen(accuracyColour, 30));
  p.drawLine(QPointF(plot.left() + 2400, r.top() + 165), QPointF(plot.left() + 2700, r.top() + 165));
  p.drawText(QRectF(plot.left() + 2760, r.top() + 45, 2400, 240), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(texts.get("coach.chart.accuracy")));
  p.setPen(qc(e.fore));
  p.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 240), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(texts.get("coach.chart.older")));
  p.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 240), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromStdString(texts.get("coach.chart.latest")));
}

}  // namespace tq
