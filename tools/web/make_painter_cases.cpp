// Writes painter_cases.json, what the page's painter is held to: Qt's QColor::darker for a spread of
// colours, and the window's sharp scaling (app/sharp_pictures.cpp) of two shipped pictures at a few
// sizes. Built and run by hand when either changes:
//   g++ -std=c++20 -fPIC -I. tools/web/make_painter_cases.cpp app/sharp_pictures.cpp \
//       $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_painter_cases
//   /tmp/make_painter_cases data/pictures > tests/web/painter_cases.json
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/sharp_pictures.h"

namespace {

void PrintPixels(const QImage& image) {
  const QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
  std::printf("[");
  for (int y = 0; y < straight.height(); ++y)
    for (int x = 0; x < straight.width() * 4; ++x)
      std::printf("%s%d", y || x ? "," : "", straight.constScanLine(y)[x]);
  std::printf("]");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // The corners of the colour cube, greys, and a fixed pseudo-random walk.
  unsigned s = 12345;
  std::printf("{\"darker\": [\n");
  for (int i = 0; i < 400; ++i) {
    int r, g, b;
    if (i < 27) {
      r = (i % 3) * 127 + (i % 3 == 2);
      g = (i / 3 % 3) * 127 + (i / 3 % 3 == 2);
      b = (i / 9) * 127 + (i / 9 == 2);
    } else if (i < 60) {
      r = g = b = (i - 27) * 8 - (i == 59);
    } else {
      s = s * 1103515245 + 12345;
      r = (s >> 16) & 255;
      s = s * 1103515245 + 12345;
      g = (s >> 16) & 255;
      s = s * 1103515245 + 12345;
      b = (s >> 16) & 255;
    }
    for (int f : {135, 150, 200}) {
      const QColor d = QColor(r, g, b).darker(f);
      std::printf("%s[%d,%d,%d,%d,%d,%d,%d]", (i || f != 135) ? ",\n" : "", r, g, b, f, d.red(), d.green(), d.blue());
    }
  }
  // The art once, then each size it is scaled to.
  const struct {
    const char* key;
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {{"tile/11", {{37, 37}, {13, 13}, {80, 80}}}, {"enemy/3", {{50, 41}, {110, 92}}}};
  std::printf("],\n\"pictures\": {");
  for (const auto& c : cases) {
    const QImage art(QString(argv[1]) + "/" + c.key + ".png");
    if (art.isNull()) return 1;
    std::printf("%s\n\"%s\": {\"width\": %d, \"height\": %d, \"pixels\": ", &c == cases ? "" : ",", c.key,
                art.width(), art.height());
    PrintPixels(art);
    std::printf("}");
  }
  std::printf("},\n\"sharp\": [");
  bool first = true;
  for (const auto& c : cases) {
    const QImage art(QString(argv[1]) + "/" + c.key + ".png");
    for (const auto& [w, h] : c.sizes) {
      std::printf("%s\n{\"key\": \"%s\", \"width\": %d, \"height\": %d, \"pixels\": ", first ? "" : ",", c.key, w, h);
      first = false;
      PrintPixels(tq::SharpScaled(art, QSize(w, h)));
      std::printf("}");
    }
  }
  std::printf("]}\n");
  return 0;
}
