// The intro's animated picture ships with the game, loops and lasts long enough to watch.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/test_game.h"

namespace tq {

TEST(IntroPicture, ShippedLoopingAnimationOfSeveralSeconds) {
  TestGame t;
  std::ifstream in(t.game.files.find("intro.gif", "media"), std::ios::binary);
  ASSERT_TRUE(in) << "intro.gif is missing from the media";
  const std::string gif((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(gif.size(), 13u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  const int width = static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8;
  const int height = static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8;
  // Shown at the picture area's 300 × 200 pixels; a different shape would be stretched.
  EXPECT_EQ(width * 2, height * 3);
  EXPECT_GE(width, 150);
  // Loops for ever (the intro's talk runs far longer than one pass).
  auto loop = gif.find("NETSCAPE2.0");
  ASSERT_NE(loop, std::string::npos);
  ASSERT_GE(gif.size(), loop + 15);
  // "NETSCAPE2.0", sub-block size 3, id 1, then the repeat count: 0 is for ever.
  EXPECT_EQ(gif.substr(loop + 11, 2), std::string("\x03\x01", 2));
  EXPECT_EQ(static_cast<unsigned char>(gif[loop + 13]) | static_cast<unsigned char>(gif[loop + 14]) << 8, 0);
  // Sum of the frames' delays (graphic control extensions, in hundredths of a second).
  int frames = 0, hundredths = 0;
  for (size_t at = gif.find("\x21\xF9\x04", 0, 3); at != std::string::npos && at + 6 < gif.size();
       at = gif.find("\x21\xF9\x04", at + 1, 3)) {
    ++frames;
    hundredths += static_cast<unsigned char>(gif[at + 4]) | static_cast<unsigned char>(gif[at + 5]) << 8;
  }
  EXPECT_GE(frames, 24);
  EXPECT_GE(hundredths, 300);
}

}  // namespace tq
