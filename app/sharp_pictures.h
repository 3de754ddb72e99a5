#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <utility>

namespace tq {

/// Pixel art scaled to any size the sharp way: every art pixel first grows by the next whole factor
/// (copied, not blended), then the picture is filtered down smoothly to the final size. Pixels stay
/// square and even; at a whole scale the result is the exact enlargement.
QImage SharpScaled(const QImage& art, QSize size);

/// The window's pictures at the sizes it draws them, scaled once per size (SharpScaled) and kept
/// until the window's scale changes.
class SharpPictures {
 public:
  /// `art` at exactly `size` device pixels, for a screen of pixel ratio `dpr`.
  const QPixmap& get(const QPixmap& art, QSize size, qreal dpr);
  /// Forgets every scaled picture (the scale changed).
  void clear() { cache_.clear(); }

 private:
  /// The picture (its cache key) and the size it is wanted at: found without building a string,
  /// as the map's 660 cells are drawn.
  using Id = std::pair<qint64, quint32>;
  QHash<Id, QPixmap> cache_;
};

}  // namespace tq
