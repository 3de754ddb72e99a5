#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <deque>

#include "coach/coach_model.h"
#include "core/element.h"

namespace tq {

class TextCatalogue;

/// The coach's chart on the Statystyki screen, drawn into `r` (the element's place in twips):
/// speed (left axis, up to the element's value in words a minute) and accuracy (right axis,
/// 0..100%) of `fights`, oldest on the left, with its key and axis words from `texts`. An element
/// with a caption shows the caption instead (no fights yet).
void DrawStatsChart(QPainter& p, const Element& e, const QRectF& r, const QFont& font,
                    const std::deque<FightPoint>& fights, const TextCatalogue& texts);

}  // namespace tq
