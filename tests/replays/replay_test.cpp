// Golden replays: each script of tests/replays, run on its seed, must print exactly what its
// .expected file holds. Goldens change only through scripts/update-goldens, never by a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/runner.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// std::stoull skips leading blanks and stops at the first non-digit, so "# seed: 42\n" gives 42. A
// script without the tag runs on seed 1, and a tag without digits throws, which fails the test.
uint64_t seedOf(const std::string& script) {
  const std::string tag = "# seed: ";
  auto at = script.find(tag);
  return at == std::string::npos ? 1 : std::stoull(script.substr(at + tag.size()));
}

// Only .tqs files are taken, and they are sorted because directory_iterator gives no fixed order;
// sorting keeps the run order and the first failure the same from run to run.
std::vector<fs::path> scripts() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(TQ_TEST_SOURCE_DIR) / "replays"))
    if (e.path().extension() == ".tqs") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(Replay, GoldenScriptsReproduceTheirOutput) {
  const auto all = scripts();
  // With fewer than four scripts found, the test fails instead of passing on an empty loop.
  ASSERT_GE(all.size(), 4u);
  for (const fs::path& path : all) {
    const std::string script = readFile(path);
    const fs::path expectedPath = fs::path(path).replace_extension(".expected");
    ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath << " is missing: run scripts/update-goldens";
    // Each script gets its own fresh TestGame built on its seed, so no state carries over between
    // scripts.
    TestGame t(seedOf(script));
    std::ostringstream out, err;
    Runner runner(t.game, t.media, out);
    std::istringstream in(script);
    ASSERT_EQ(runner.run(in, err), 0) << path.filename() << ": " << err.str();
    const std::string expected = readFile(expectedPath);
    std::istringstream a(out.str()), b(expected);
    std::string got, want;
    int line = 0;
    // The loop continues until both texts run out, so a line missing or added at either end fails
    // at the first line where they differ. Lines are counted from 1.
    while (true) {
      const bool moreA = static_cast<bool>(std::getline(a, got));
      const bool moreB = static_cast<bool>(std::getline(b, want));
      ++line;
      if (!moreA && !moreB) break;
      ASSERT_EQ(got, want) << path.filename() << ", output line " << line
                           << " differs (if the change is meant, run scripts/update-goldens)";
    }
  }
}

}  // namespace tq
