// The window's drawing: what it reports as changed covers every pixel that changed, pictures scale
// the sharp way, and the first window fits the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QSettings>
#include <cstdlib>

#include "app/form1.h"
#include "app/sharp_pictures.h"
#include "app/window_settings.h"
#include "bot/autoplay.h"
#include "core/key_dispatch.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "core/text_layout.h"

namespace tq {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "test_app";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: a static application torn down after Qt's own statics crashes at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Made first, so the application exists before the window.
struct AppFirst {
  AppFirst() { App(); }
};

struct Window : AppFirst {
  explicit Window(QSize size) : game(media, GameFiles::standard("/tmp")), form((StartUp(game, 7), game)) {
    media.setClock([this] { return game.timers.now(); });
    form.resize(size);
    form.changedRegion();  // the first paint is the whole window
  }
  QImage frame() {
    QImage img(form.size(), QImage::Format_RGB32);
    form.render(&img);
    return img;
  }
  LoggingMedia media;
  Game game;
  Form1 form;
};

// After any stretch of play, every pixel that differs from the last frame lies in the region the
// window asked to repaint: partial repaints never leave a stale pixel behind.
TEST(Window, ChangedRegionCoversEveryChangedPixel) {
  for (QSize size : {QSize(793, 577), QSize(1900, 1060)}) {
    Window w(size);
    QImage before = w.frame();
    auto check = [&](const char* what) {
      const QRegion region = w.form.changedRegion();
      const QImage after = w.frame();
      int stale = 0;
      for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
          if (after.pixel(x, y) != before.pixel(x, y) && !region.contains(QPoint(x, y))) ++stale;
      EXPECT_EQ(stale, 0) << what << " at " << size.width() << "x" << size.height();
      before = after;
    };
    w.game.advanceBy(1000);
    check("media loaded");
    w.game.events.click(w.game, "Command1");
    w.game.advanceBy(16000);
    check("intro running");
    w.game.events.click(w.game, "Command19");
    check("intro skipped");
    w.game.events.click(w.game, "Command4");
    w.game.advanceBy(300);
    check("map shown");
    for (int i = 0; i < 6; ++i) {
      KeyDown(w.game, i % 2 ? 39 : 40);  // right, down: steps that reveal the map
      w.game.advanceBy(400);             // the monster animation's tick
      check("step");
    }
    w.game.events.wheel(w.game, "Label44", -3);
    check("music volume");
    w.game.events.click(w.game, "Label43");
    check("sound switch");
    w.game.events.mouseMove(w.game, "Label37");
    check("corner menu");
    w.game.advanceBy(1500);
    check("corner menu closed");
  }
}

// The core lays out the ending's labels without a font engine; the window must break their lines
// exactly there, or a label's height would not be its text's.
TEST(TextLayout, LineCountsMatchTheWindowsFont) {
  Window w(QSize(793, 577));
  for (const char* key : {"ending.congratulation", "ending.credits", "quit.plea", "intro.line.19"}) {
    const std::string text = w.game.texts.get(key);
    for (bool bold : {false, true}) {
      for (int width : {3135, 4320, 2000}) {
        QFont f("DejaVu Sans");
        f.setPixelSize(160);  // 8 points, as the window sets it
        f.setBold(bold);
        const QFontMetricsF fm(f);
        const QRectF box = fm.boundingRect(QRectF(0, 0, width - 60, 1e6), Qt::TextWordWrap | Qt::AlignTop,
                                           QString::fromStdString(text));
        const int qtLines = static_cast<int>(std::lround(box.height() / fm.lineSpacing()));
        EXPECT_EQ(WrappedLineCount(text, width, 8, bold), qtLines) << key << (bold ? " bold " : " ") << width;
      }
    }
  }
}

TEST(SharpScaling, WholeFactorsAreExactEnlargements) {
  QImage art(2, 1, QImage::Format_RGB32);
  art.setPixel(0, 0, qRgb(255, 0, 0));
  art.setPixel(1, 0, qRgb(0, 0, 255));
  const QImage big = SharpScaled(art, QSize(6, 3));
  for (int x = 0; x < 6; ++x) EXPECT_EQ(big.pixel(x, 1), x < 3 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  // Between whole steps only the one column where the two art pixels meet is blended: the edge
  // stays sharp instead of smearing across the picture as a plain smooth scale would.
  const QImage odd = SharpScaled(art, QSize(5, 2));
  int blended = 0;
  for (int x = 0; x < 5; ++x)
    if (odd.pixel(x, 0) != qRgb(255, 0, 0) && odd.pixel(x, 0) != qRgb(0, 0, 255)) ++blended;
  EXPECT_LE(blended, 1);
  EXPECT_EQ(odd.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(odd.pixel(4, 0), qRgb(0, 0, 255));
}

TEST(SharpScaling, APartIsThatPartOfTheWholeAndAlphaStaysPremultiplied) {
  // A small picture with see-through pixels, scaled up, down and between whole steps; every band
  // the window draws must match the whole picture there, or seams would show between bands.
  QImage art(7, 5, QImage::Format_ARGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      art.setPixel(x, y, qRgba(x * 37 % 256, y * 61 % 256, (x + y) * 23 % 256, (x * y) % 3 ? 255 : 0));
  for (QSize size : {QSize(31, 19), QSize(14, 10), QSize(5, 3), QSize(113, 64)}) {
    const QImage whole = SharpScaled(art, size);
    ASSERT_EQ(whole.size(), size);
    for (QRect part : {QRect(0, 0, size.width(), 1), QRect(2, 1, 3, size.height() - 1),
                       QRect(size.width() - 1, 0, 1, 2), QRect(1, 1, size.width() - 2, size.height() - 2)}) {
      const QImage piece = SharpScaled(art, size, part);
      ASSERT_EQ(piece.size(), part.size());
      for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
          ASSERT_EQ(piece.pixel(x, y), whole.pixel(part.left() + x, part.top() + y))
              << size.width() << " " << x << "," << y;
    }
    for (int y = 0; y < size.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < size.width(); ++x)
        ASSERT_LE(std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}), qAlpha(line[x]));
    }
  }
}

TEST(WindowSettings, FirstWindowFitsTheScreen) {
  const QSize scene(793, 576);
  struct Case {
    QRect available;
    int height;
  } cases[] = {
      {QRect(0, 0, 1920, 1050), 893},  // 85 % of the free height, the panel taken off
      {QRect(0, 0, 1280, 1024), 870},
      {QRect(0, 0, 1000, 1200), 690},  // a tall screen: the width limits it (95 %)
  };
  for (const Case& c : cases) {
    const QRect r = FirstWindowGeometry(c.available, scene);
    EXPECT_NEAR(r.height(), c.height, 1) << c.available.width() << "x" << c.available.height();
    EXPECT_NEAR(static_cast<double>(r.width()) / r.height(), 793.0 / 576, 0.01);
    EXPECT_TRUE(c.available.contains(r));
    EXPECT_LE(std::abs(r.center().x() - c.available.center().x()), 1);
  }
}

TEST(WindowSettings, DamagedValuesFallBackToDefaults) {
  App();
  const QString file = QString::fromStdString(testing::TempDir()) + "/tq-settings.conf";
  QFile::remove(file);
  {
    QSettings store(file, QSettings::IniFormat);
    store.setValue("window/geometry", QRect(10, 10, 5, 5));  // too small to be a real window
    store.setValue("sound/effectsVolume", 250);
    store.setValue("sound/musicVolume", "loud");
    store.setValue("view/wholeSteps", true);
  }
  QSettings store(file, QSettings::IniFormat);
  WindowSettings s = LoadWindowSettings(store);
  EXPECT_TRUE(s.geometry.isEmpty());
  EXPECT_EQ(s.effectsVolume, 100);
  EXPECT_EQ(s.musicVolume, 100);
  EXPECT_TRUE(s.wholeSteps);
  s.geometry = QRect(40, 50, 1200, 873);
  s.musicVolume = 30;
  SaveWindowSettings(store, s);
  QSettings again(file, QSettings::IniFormat);
  const WindowSettings back = LoadWindowSettings(again);
  EXPECT_EQ(back.geometry, s.geometry);
  EXPECT_EQ(back.musicVolume, 30);
}

}  // namespace
}  // namespace tq
