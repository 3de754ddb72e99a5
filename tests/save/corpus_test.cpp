// The fuzzers' seed saves are what their names say: the valid ones are byte for byte what the game
// writes, and each damaged one is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "save/save_file.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

// The seed saves are read from fuzz/corpus/save under the source directory.
const fs::path kSeeds = fs::path(TQ_TEST_SOURCE_DIR) / "fuzz" / "corpus" / "save";

// Binary mode keeps every byte, including a byte-order mark, Windows-1250 letters and CR LF line
// ends.
std::string seed(const std::string& name) {
  std::ifstream in(kSeeds / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The two valid seeds must match FormatSave's output byte for byte. The other three are checked
// through ParseSave: a quoted name with a comma, a Windows-1250 name turned into UTF-8, and a
// byte-order mark that still yields the fresh hero.
TEST(SeedCorpus, ValidSeedsAreTheGamesOwnFiles) {
  TestGame fresh, late;
  test::MakeFreshHero(fresh.game);
  test::MakeLateGame(late.game);
  EXPECT_EQ(seed("valid-new-hero.tqs"), FormatSave(CaptureSave(fresh.game.state)));
  EXPECT_EQ(seed("valid-late-game.tqs"), FormatSave(CaptureSave(late.game.state)));
  EXPECT_EQ(ParseSave(seed("valid-quoted-name.tqs"))->heroName, "Jan, syn \"Mocnego\"");
  EXPECT_EQ(ParseSave(seed("valid-windows1250-name.tqs"))->heroName, "Łukasz Świątek");
  EXPECT_EQ(*ParseSave(seed("valid-byte-order-mark.tqs")), CaptureSave(fresh.game.state));
}

// The kind is taken from the file name: rfind with position 0 tests only the "damaged-" prefix.
// The lower bounds make an emptied corpus folder fail instead of passing.
TEST(SeedCorpus, EveryDamagedSeedIsRefused) {
  int valid = 0, damaged = 0;
  for (const auto& entry : fs::directory_iterator(kSeeds)) {
    const std::string name = entry.path().filename().string();
    const SlotContents slot = ReadSaveFile(entry.path());
    if (name.rfind("damaged-", 0) == 0) {
      EXPECT_EQ(slot.status, SlotStatus::Damaged) << name;
      ++damaged;
    } else {
      EXPECT_EQ(slot.status, SlotStatus::Valid) << name;
      ++valid;
    }
  }
  EXPECT_GE(valid, 5);
  EXPECT_GE(damaged, 10);
}

}  // namespace tq
