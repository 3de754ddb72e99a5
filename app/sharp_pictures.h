#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

namespace tq {

/// Pixel art scaled to any size the sharp way: every art pixel first grows by the next whole factor
/// (copied, not blended), then the picture is filtered down smoothly to the final size. Pixels stay
/// square and even; at a whole scale the result is the exact enlargement.
QImage SharpScaled(const QImage& art, QSize size);
/// Only `part` (in the scaled picture's pixels) of `SharpScaled(art, size)`: a picture as big as the
/// window is drawn where the window was damaged, never held whole beside the window's own buffer.
QImage SharpScaled(const QImage& art, QSize size, QRect part);

/// How one scaled pixel of a line is made: `count` art pixels from `first`, each with its share.
struct Taps {
  /// The first art pixel that goes into it.
  int first = 0;
  /// How many art pixels go into it.
  int count = 0;
  int weights = 0;  ///< index of the first share in the line's weight list
};

/// The columns [left, left + width) of `art` scaled to `size` the sharp way, made a band of rows
/// at a time: the art's form and the columns' shares are worked out once for all the bands.
class SharpScaler {
 public:
  /// Works out the art's form and the shares of the columns [left, left + width) at `size`.
  SharpScaler(const QImage& art, QSize size, int left, int width);
  /// Rows [top, top + count) of those columns.
  QImage rows(int top, int count) const;

 private:
  QImage src_;
  QSize size_;
  std::vector<Taps> columns_;
  std::vector<float> columnWeights_;
};

/// The window's pictures at the sizes it draws them, scaled once per size (SharpScaled) and kept
/// until the window's scale changes. Only pictures of up to `kKeptPixels` are kept (the map's cells,
/// the figures); bigger ones (the backdrop) are scaled where they are drawn.
class SharpPictures {
 public:
  /// The largest picture kept, in scaled pixels.
  static constexpr qint64 kKeptPixels = 512 * 512;
  /// Whether a picture scaled to `size` is small enough to keep.
  static bool keeps(QSize size);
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
