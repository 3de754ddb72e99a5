// The coach through the runner: fights typed by the autoplay player land in the history, the
// runner's `stats` reports them, and a second game on the same folder sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "coach/coach.h"
#include "core/startup.h"
#include "tests/support/runner_driver.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

// A game on `dir`, started as `tapquest --headless --dir DIR` starts it.
struct FolderGame {
  LoggingMedia media;
  Game game;
  explicit FolderGame(const fs::path& dir) : game(media, GameFiles::standard(dir)) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, 7);
    OpenHistory(game);
  }
};

struct FolderRun : FolderGame, RunnerDriver {
  explicit FolderRun(const fs::path& dir) : FolderGame(dir), RunnerDriver(game, media) {}
  nlohmann::json stats() {
    run("stats");
    return last();
  }
  // A new hero strong enough to win, on the map, next to a dirt cell that starts a fight.
  void startFight() {
    run("wait 1000\nclick Command1\nclick Command19\nclick Command4\nwait 300\nset strength 60\nset maxLife 400\n"
        "set life 400\ncell 35 16\nkey Space\nwait 1300");
    ASSERT_TRUE(visible("Frame7"));
  }
};

struct CoachScenario : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tapquest-coach-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(CoachScenario, AutofightsAreCountedAndASecondRunSeesThem) {
  nlohmann::json first;
  {
    FolderRun r(dir);
    r.startFight();
    // A deliberate slip: select the first attack on the middle enemy, then press a wrong letter.
    const std::string head = r.caption("Label20(5)");
    const std::string expected = r.caption("Label25(0)");
    const std::string wrong = expected == "Q" ? "R" : "Q";
    r.run("wait 300\nkey " + head + "\nwait 300\nkey " + wrong);
    r.run("autofight 60 0.9");
    ASSERT_TRUE(r.last()["won"]);
    r.run("key Space\nwait 500\ncell 36 16\nkey Right\nwait 1300");
    ASSERT_TRUE(r.visible("Frame7"));
    r.run("autofight 60 0.9");

    first = r.stats();
    EXPECT_EQ(first["fights"], 2);
    int presses = 0, slips = 0;
    for (auto& [letter, t] : first["letters"].items()) {
      presses += t["presses"].get<int>();
      slips += t["slips"].get<int>();
      EXPECT_GE(t["presses"].get<int>(), t["slips"].get<int>()) << letter;
    }
    EXPECT_EQ(presses, first["keys"]);
    EXPECT_GT(slips, 0);  // 90% right leaves slips
    bool found = false;
    for (auto& s : first["slips"])
      if (s[0] == expected && s[1] == wrong) found = true;
    EXPECT_TRUE(found) << first["slips"].dump();
    EXPECT_TRUE(first["suggestedDifficulty"].is_null());  // two fights are not enough
    ASSERT_EQ(first["recent"].size(), 2u);
    EXPECT_GT(first["recent"][0]["wpm"].get<double>(), 20);
  }
  FolderRun again(dir);
  EXPECT_EQ(again.stats(), first);
}

}  // namespace tq

namespace tq {

TEST_F(CoachScenario, ADamagedHistoryIsSetAsideWithANoticeAndTheGameRecordsAgain) {
  std::ofstream(dir / kHistoryFile, std::ios::binary) << "not a database at all";
  FolderRun r(dir);
  auto setAside = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().string().find(".damaged-") != std::string::npos;
    return n;
  };
  // The history is opened when it is first needed, not at start-up: the menus alone leave it be.
  r.run("wait 1000");
  EXPECT_FALSE(r.visible("Notice"));
  EXPECT_EQ(setAside(), 0);
  EXPECT_EQ(r.stats()["fights"], 0);
  EXPECT_TRUE(r.visible("Notice"));
  EXPECT_NE(r.caption("Notice").find("Historia walk była uszkodzona"), std::string::npos);
  r.startFight();
  r.run("autofight 60 0.9");
  EXPECT_EQ(r.stats()["fights"], 1);
  EXPECT_EQ(setAside(), 1);
}

TEST_F(CoachScenario, EveryStoredFightIsReportedToTheShellAfterItsCommit) {
  FolderRun r(dir);
  // What a second reader of the folder finds each time the game says its files are written: the
  // browser copies the folder out to IndexedDB at that moment, so it must hold the fight already.
  std::vector<int64_t> seen;
  r.game.events.onFilesWritten([&](Game& g) {
    History reader;
    ASSERT_NE(reader.open(g.files.workDir / kHistoryFile), HistoryOpen::Unavailable);
    seen.push_back(reader.load().fights);
  });
  r.run("wait 1000");
  EXPECT_TRUE(seen.empty());  // the menus alone write nothing
  r.startFight();
  r.run("autofight 60 0.9");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1);
  r.run("key Space\nwait 500\ncell 36 16\nkey Right\nwait 1300");
  ASSERT_TRUE(r.visible("Frame7"));
  const size_t before = seen.size();
  r.run("autofight 60 0.9");
  ASSERT_EQ(seen.size(), before + 1);
  EXPECT_EQ(seen.back(), 2);
  // The letter training is kept in the history too.
  LetterTraining training;
  training.on = true;
  SetLetterTraining(r.game, training);
  ASSERT_EQ(seen.size(), before + 2);
}

}  // namespace tq
