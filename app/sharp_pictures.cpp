#include "app/sharp_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tq {

namespace {

/// The art pixels each scaled pixel of [from, to) covers, and how much of it each covers. Art pixel
/// i spans [i * scaled, (i + 1) * scaled) and scaled pixel x spans [x * art, (x + 1) * art), both in
/// units of 1 / (art * scaled) of the line: the overlaps are exact whole numbers.
void LineTaps(int art, int scaled, int from, int to, std::vector<Taps>& taps, std::vector<float>& weights) {
  taps.clear();
  weights.clear();
  for (int x = from; x < to; ++x) {
    const long long lo = static_cast<long long>(x) * art, hi = lo + art;
    Taps t;
    t.first = static_cast<int>(lo / scaled);
    t.weights = static_cast<int>(weights.size());
    for (int i = t.first; i < art && static_cast<long long>(i) * scaled < hi; ++i) {
      const long long overlap =
          std::min(hi, static_cast<long long>(i + 1) * scaled) - std::max(lo, static_cast<long long>(i) * scaled);
      weights.push_back(static_cast<float>(overlap) / static_cast<float>(art));
      ++t.count;
    }
    taps.push_back(t);
  }
}

}  // namespace

QImage SharpScaled(const QImage& art, QSize size) { return SharpScaled(art, size, QRect(QPoint(0, 0), size)); }

QImage SharpScaled(const QImage& art, QSize size, QRect part) {
  part &= QRect(QPoint(0, 0), size);
  if (art.isNull() || part.isEmpty()) return {};
  if (art.size() == size) return art.copy(part);
  return SharpScaler(art, size, part.left(), part.width()).rows(part.top(), part.height());
}

SharpScaler::SharpScaler(const QImage& art, QSize size, int left, int width)
    // Premultiplied alpha, so the transparent edges of a figure do not bleed dark into its outline.
    : src_(art.convertToFormat(art.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)),
      size_(size) {
  LineTaps(src_.width(), size.width(), left, left + width, columns_, columnWeights_);
}

QImage SharpScaler::rows(int top, int count) const {
  // Each scaled pixel is the average of the art it covers, as if every art pixel had grown by a
  // whole factor (copied, not blended) and the result were filtered down to the size: art pixels
  // stay square and sharp-edged, only the one row or column where two of them meet is mixed.
  std::vector<Taps> rows;
  std::vector<float> rowWeights;
  LineTaps(src_.height(), size_.height(), top, top + count, rows, rowWeights);
  const int artFrom = columns_.front().first;
  const int artTo = columns_.back().first + columns_.back().count;

  QImage out(static_cast<int>(columns_.size()), count, src_.format());
  auto byte = [](float v) { return std::clamp(static_cast<int>(v + 0.5f), 0, 255); };
  // One art line mixed from the rows a scaled line covers, kept while the next line covers the same
  // rows: as floats for the columns where two art pixels meet, packed for those inside one pixel.
  const size_t span = static_cast<size_t>(artTo - artFrom);
  std::vector<float> mixed(span * 4);
  std::vector<QRgb> packed(span);
  const Taps* mixedFor = nullptr;
  for (int y = 0; y < count; ++y) {
    const Taps& r = rows[static_cast<size_t>(y)];
    const bool same = mixedFor && mixedFor->first == r.first && mixedFor->count == r.count &&
                      rowWeights[static_cast<size_t>(mixedFor->weights)] == rowWeights[static_cast<size_t>(r.weights)];
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    if (same) {
      // Inside one art row, as most lines of an enlargement are: the line above again.
      std::memcpy(dst, out.constScanLine(y - 1), columns_.size() * sizeof(QRgb));
      continue;
    }
    std::fill(mixed.begin(), mixed.end(), 0.0f);
    for (int k = 0; k < r.count; ++k) {
      const float w = rowWeights[static_cast<size_t>(r.weights + k)];
      const auto* line = reinterpret_cast<const QRgb*>(src_.constScanLine(r.first + k)) + artFrom;
      float* m = mixed.data();
      for (size_t i = 0; i < span; ++i, m += 4) {
        const QRgb c = line[i];
        m[0] += w * static_cast<float>(qAlpha(c));
        m[1] += w * static_cast<float>(qRed(c));
        m[2] += w * static_cast<float>(qGreen(c));
        m[3] += w * static_cast<float>(qBlue(c));
      }
    }
    for (size_t i = 0; i < span; ++i) {
      const float* m = &mixed[i * 4];
      packed[i] = qRgba(byte(m[1]), byte(m[2]), byte(m[3]), byte(m[0]));
    }
    mixedFor = &r;
    for (size_t x = 0; x < columns_.size(); ++x) {
      const Taps& c = columns_[x];
      if (c.count == 1) {
        dst[x] = packed[static_cast<size_t>(c.first - artFrom)];
        continue;
      }
      float a = 0, red = 0, green = 0, blue = 0;
      for (int k = 0; k < c.count; ++k) {
        const float w = columnWeights_[static_cast<size_t>(c.weights + k)];
        const float* m = &mixed[static_cast<size_t>(c.first + k - artFrom) * 4];
        a += w * m[0];
        red += w * m[1];
        green += w * m[2];
        blue += w * m[3];
      }
      dst[x] = qRgba(byte(red), byte(green), byte(blue), byte(a));
    }
  }
  return out;
}

bool SharpPictures::keeps(QSize size) { return static_cast<qint64>(size.width()) * size.height() <= kKeptPixels; }

const QPixmap& SharpPictures::get(const QPixmap& art, QSize size, qreal dpr) {
  const Id id{art.cacheKey(), static_cast<quint32>(size.width()) << 16 | static_cast<quint32>(size.height() & 0xFFFF)};
  auto it = cache_.find(id);
  if (it != cache_.end()) return *it;
  QPixmap pm = QPixmap::fromImage(SharpScaled(art.toImage(), size));
  pm.setDevicePixelRatio(dpr);
  return *cache_.insert(id, pm);
}

}  // namespace tq
