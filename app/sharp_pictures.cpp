#include "app/sharp_pictures.h"

#include <algorithm>
#include <cmath>

namespace tq {

QImage SharpScaled(const QImage& art, QSize size) {
  if (art.isNull() || size.isEmpty()) return {};
  if (art.size() == size) return art;
  // The whole factor that reaches or passes the final size in both directions.
  const int k = std::max(1, static_cast<int>(std::ceil(std::max(static_cast<double>(size.width()) / art.width(),
                                                                static_cast<double>(size.height()) / art.height()) -
                                                       1e-9)));
  QImage grown = k == 1 ? art : art.scaled(art.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (grown.size() == size) return grown;
  // Premultiplied alpha, so the transparent edges of a figure do not bleed dark into its outline.
  if (grown.hasAlphaChannel()) grown = grown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return grown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QPixmap& SharpPictures::get(const QPixmap& art, QSize size, qreal dpr) {
  const Id id{art.cacheKey(), static_cast<quint32>(size.width()) << 16 | static_cast<quint32>(size.height() & 0xFFFF)};
  auto it = cache_.find(id);
  if (it != cache_.end()) return *it;
  QPixmap pm = QPixmap::fromImage(SharpScaled(art.toImage(), size));
  pm.setDevicePixelRatio(dpr);
  return *cache_.insert(id, pm);
}

}  // namespace tq
