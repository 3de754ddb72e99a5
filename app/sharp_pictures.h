#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tq {

/// Pixel art scaled to any size the sharp way: every art pixel first grows by the next whole factor
/// (copied, not blended), then the picture is filtered down smoothly to the final size. Pixels stay
/// square and even; at a whole scale the result is the exact enlargement.
QImage SharpScaled(const QImage& art, QSize size);

/// The window's pictures at the sizes it draws them, scaled once per size (SharpScaled) and kept
/// until the window's scale changes.
class SharpPictures {
 public:
  /// `art` (known as `key`) at exactly `size` device pixels, for a screen of pixel ratio `dpr`.
  const QPixmap& get(const QString& key, const QPixmap& art, QSize size, qreal dpr);
  /// Forgets every scaled picture (the scale changed).
  void clear() { cache_.clear(); }

 private:
  QHash<QString, QPixmap> cache_;
};

}  // namespace tq
