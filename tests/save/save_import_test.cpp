// A save file brought in from outside the game folder (the web page's upload): only what the load
// panel could load goes into a slot, byte for byte, and the shell hears of every completed write.
#include "save/save_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/notice.h"
#include "save/save_file.h"
#include "save/save_game.h"
#include "save/save_panels.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

// A save made by another game: what a player downloads from one and uploads into another.
std::string SaveOfLateGame() {
  TestGame other;
  test::MakeLateGame(other.game);
  EXPECT_EQ(SaveSlot(other.game, 3), SaveResult::Saved);
  return test::FileBytes(other.game.files.saveSlot(3));
}

struct Import : TestGame {
  int written = 0;
  Import() {
    game.events.onFilesWritten([this](Game&) { ++written; });
  }
};

}  // namespace

TEST(SaveImport, AReadableFileGoesIntoTheSlotByteForByteAndIsReported) {
  const std::string bytes = SaveOfLateGame();
  Import t;
  EXPECT_EQ(ImportSave(t.game, 4, bytes), ImportResult::Imported);
  EXPECT_EQ(test::FileBytes(t.game.files.saveSlot(4)), bytes);
  EXPECT_EQ(t.written, 1);
  EXPECT_FALSE(NoticeShown(t.game));
  // Nothing else of the folder moved: the other slots stay empty.
  for (int n : {0, 1, 2, 3, 5}) EXPECT_FALSE(fs::exists(t.game.files.saveSlot(n))) << n;
}

TEST(SaveImport, AnUnreadableFileLeavesTheSlotAsItWasWithTheGamesOwnNotice) {
  const std::string good = SaveOfLateGame();
  std::string oneBadLine = good;
  oneBadLine.replace(oneBadLine.find("\r\n") + 2, 1, "x");  // line 2 no longer a number
  std::string withAnExtraLine = good + "0\r\n";
  const std::string cases[] = {"",         "not a save",    good.substr(0, good.size() / 2),
                               oneBadLine, withAnExtraLine, std::string(kMaxSaveBytes + 1, '0')};
  for (const std::string& bad : cases) {
    Import t;
    test::MakeFreshHero(t.game);
    ASSERT_EQ(SaveSlot(t.game, 2), SaveResult::Saved);
    const std::string before = test::FileBytes(t.game.files.saveSlot(2));
    t.written = 0;
    EXPECT_EQ(ImportSave(t.game, 2, bad), ImportResult::Unreadable) << bad.size();
    EXPECT_EQ(test::FileBytes(t.game.files.saveSlot(2)), before);
    EXPECT_EQ(t.written, 0);
    ASSERT_TRUE(NoticeShown(t.game));
    EXPECT_EQ(t.game.screen.find("Notice")->caption, t.game.texts.get("save.damaged"));
    // An empty slot stays empty.
    EXPECT_EQ(ImportSave(t.game, 5, bad), ImportResult::Unreadable);
    EXPECT_FALSE(fs::exists(t.game.files.saveSlot(5)));
  }
}

TEST(SaveImport, TheChosenSlotsPreviewShowsTheImportedGameAndItLoads) {
  const std::string bytes = SaveOfLateGame();
  Import t;
  OpenLoadPanel(t.game);
  t.game.screen.List2.selected = 1;
  t.game.events.click(t.game, "List2");
  EXPECT_EQ(t.game.screen.Label41[7].caption, "");
  ASSERT_EQ(ImportSave(t.game, 1, bytes), ImportResult::Imported);
  EXPECT_EQ(t.game.screen.Label41[7].caption, "Rozdział 3");
  EXPECT_EQ(t.game.screen.Label41[6].caption, "Poziom 14");
  t.game.events.click(t.game, "Command9");
  EXPECT_EQ(t.game.state.heroName, "Zbigniew Łęcki");
  // Saved again, the loaded game gives back the uploaded bytes.
  ASSERT_EQ(SaveSlot(t.game, 0), SaveResult::Saved);
  EXPECT_EQ(test::FileBytes(t.game.files.saveSlot(0)), bytes);
}

TEST(FilesWritten, ASaveIsReportedOnceWrittenAndARefusedOneNot) {
  Import t;
  std::string seen;
  t.game.events.onFilesWritten([&seen](Game& g) { seen = test::FileBytes(g.files.saveSlot(0)); });
  EXPECT_EQ(SaveSlot(t.game, 0), SaveResult::NoGame);
  EXPECT_EQ(t.written, 0);
  test::MakeFreshHero(t.game);
  ASSERT_EQ(SaveSlot(t.game, 0), SaveResult::Saved);
  EXPECT_EQ(t.written, 1);
  // The handler runs after the file is complete: it reads the whole save.
  EXPECT_EQ(seen, FormatSave(CaptureSave(t.game.state)));
}

}  // namespace tq
