// The runner's parsing, dumps and error exit.
#include "headless/runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/runner_driver.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {
// Listing TestGame first matters because base classes are constructed in declaration order, so its
// game and media exist before RunnerDriver's constructor receives them.
struct ScriptRun : TestGame, RunnerDriver {
  ScriptRun() : RunnerDriver(game, media) {}
};
}  // namespace

// A bare `dump` before any wait gives the whole game state as the game starts.
TEST(Runner, DumpAfterStartUp) {
  ScriptRun r;
  ASSERT_EQ(r.script("dump\n"), 0);
  auto j = r.last();
  EXPECT_EQ(j["soundOn"], true);
  EXPECT_EQ(j["musicOn"], true);
  EXPECT_EQ(j["difficultyFactor"], 150);
  EXPECT_EQ(j["spellManaCost"], nlohmann::json::array({4, 10, 8, 10}));
  EXPECT_EQ(j["abilityNames"].size(), 11u);
  EXPECT_EQ(j["abilityNames"][10], "Geniusz");
  EXPECT_EQ(j["fog"].size(), 660u);
  EXPECT_EQ(j["map"].size(), 660u);
  for (auto& f : j["fog"]) EXPECT_EQ(f, false);
  EXPECT_EQ(j["time"], 0);
  // Only Timer11 and Timer13 may be on at start. The size check below catches a timer missing from
  // the dump or added to it, which this loop alone would not.
  for (auto& [name, on] : j["timers"].items()) {
    bool expected = name == "Timer11" || name == "Timer13";
    EXPECT_EQ(on.get<bool>(), expected) << name;
  }
  EXPECT_EQ(j["timers"].size(), 21u);
}

// The script also shows what the parser skips and keeps. A `#` line and an empty line do nothing,
// an index goes in parentheses, and everything after the field name, spaces included, is the
// value, so the hero is named `Jan Kowalski`.
TEST(Runner, SetCellFogAndWait) {
  ScriptRun r;
  ASSERT_EQ(r.script("# a comment\n\nset level 10\nset storyFlags(2) True\nset enemyHealth(1) 5\n"
                     "set heroName Jan Kowalski\ncell 5 13\nfog 7 True\nwait 250\ndump\n"),
            0);
  auto j = r.last();
  EXPECT_EQ(j["level"], 10);
  EXPECT_EQ(j["storyFlags"][2], true);
  EXPECT_EQ(j["enemyHealth"][1], 5);
  EXPECT_EQ(j["heroName"], "Jan Kowalski");
  EXPECT_EQ(j["map"][5], 13);
  EXPECT_EQ(j["fog"][7], true);
  // The clock starts at 0, as the start-up dump shows, so one `wait 250` leaves it at exactly 250.
  EXPECT_EQ(j["time"], 250);
}

// Both dumps must succeed for status 0. The JSON checked is Form1's, from the second dump, so
// `dump NAME` writes that element's own properties rather than the game state.
TEST(Runner, DumpElement) {
  ScriptRun r;
  ASSERT_EQ(r.script("dump Frame20\ndump Form1\n"), 0);
  auto j = r.last();
  EXPECT_EQ(j["name"], "Form1");
  EXPECT_EQ(j["caption"], "Tapquest RPG");
  EXPECT_TRUE(j["back"].is_array());
  EXPECT_TRUE(j.contains("toolTip"));
}

// parseKey turns key names into key codes and takes a decimal code as written. A lower-case name
// or a code of 300 yields -1, the unknown-key result.
TEST(Runner, KeyNames) {
  EXPECT_EQ(Runner::parseKey("Left"), 37);
  EXPECT_EQ(Runner::parseKey("Up"), 38);
  EXPECT_EQ(Runner::parseKey("Right"), 39);
  EXPECT_EQ(Runner::parseKey("Down"), 40);
  EXPECT_EQ(Runner::parseKey("Space"), 32);
  EXPECT_EQ(Runner::parseKey("Enter"), 13);
  EXPECT_EQ(Runner::parseKey("Q"), 81);
  EXPECT_EQ(Runner::parseKey("97"), 97);
  EXPECT_EQ(Runner::parseKey("q"), -1);
  EXPECT_EQ(Runner::parseKey("300"), -1);
}

// The messages are the runner's contract (docs/headless.md): each bad line names its line and
// what is wrong with it, in these words.
TEST(Runner, BadLinesExitWithTwoAndName) {
  // Each case pairs a script with the one line the runner must write to the error stream. The
  // quoted part is the rest of the line after the command, so surplus words appear inside the
  // quotes ('A B', '1 2'). Tabs and a trailing carriage return are stripped first. A number too
  // large to parse at all gives the parse message, while a parsable one beyond the limit gives the
  // range message.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"dump\nfrobnicate\n", "line 2: unknown command: 'frobnicate'"},
      {"key\n", "line 1: unknown key: ''"},
      {"key Nope\n", "line 1: unknown key: 'Nope'"},
      {"key A B\n", "line 1: unknown key: 'A B'"},
      {"key 256\n", "line 1: unknown key: '256'"},
      {"\tkey\tq\r\n", "line 1: unknown key: 'q'"},
      {"type\n", "line 1: type needs letters"},
      {"type abc\n", "line 1: type takes capital letters A..Z, not 'a'"},
      {"type AB CD\n", "line 1: type takes capital letters A..Z, not ' '"},
      {"click Nope\n", "line 1: no such element: 'Nope'"},
      {"click Command1 extra\n", "line 1: no such element: 'Command1 extra'"},
      {"move\n", "line 1: no such element: ''"},
      {"select Nope 1\n", "line 1: no such element: 'Nope'"},
      {"select Command1 1\n", "line 1: not a list: Command1"},
      {"select List1\n", "line 1: expected a whole number for a row: ''"},
      {"select List1 1 2\n", "line 1: expected a whole number for a row: '1 2'"},
      {"select List1 +1\n", "line 1: expected a whole number for a row: '+1'"},
      {"select List1 999\n", "line 1: row 999 is not in List1"},
      {"select List1 -1\n", "line 1: row -1 is not in List1"},
      {"drag Nope Label4(0)\n", "line 1: no such element: 'Nope'"},
      {"drag Label3(2) Nope\n", "line 1: no such element: 'Nope'"},
      {"drag Label3(2)\n", "line 1: no such element: ''"},
      {"text Nope hi\n", "line 1: no such element: 'Nope'"},
      {"text Command1 hi\n", "line 1: not a text entry: Command1"},
      {"scroll Command1 1\n", "line 1: not a scroll bar: Command1"},
      {"scroll HScroll1 x\n", "line 1: expected a whole number for a scroll value: 'x'"},
      {"scroll HScroll1 99999\n", "line 1: scroll value out of range: 99999"},
      {"wheel Nope 1\n", "line 1: no such element: 'Nope'"},
      {"wheel Form1 1 2\n", "line 1: expected a whole number for a number of wheel notches: '1 2'"},
      {"wheel Form1 -101\n", "line 1: too many wheel notches: -101"},
      {"volume\n", "line 1: volume needs effects or music: "},
      {"volume loud 5\n", "line 1: volume needs effects or music: loud"},
      {"volume effects x\n", "line 1: expected a whole number for a volume in percent: 'x'"},
      {"volume music 101\n", "line 1: volume out of 0..100: 101"},
      {"wait\n", "line 1: expected a whole number for wait: ''"},
      {"wait 5 6\n", "line 1: expected a whole number for wait: '5 6'"},
      {"wait 0x10\n", "line 1: expected a whole number for wait: '0x10'"},
      {"wait -5\n", "line 1: wait takes 0..86400000 ms (a day), not -5"},
      // Waits beyond a day, and far enough to overflow the clock.
      {"wait 86400001\n", "line 1: wait takes 0..86400000 ms (a day), not 86400001"},
      {"wait 9223372036854775000\n", "line 1: wait takes 0..86400000 ms (a day), not 9223372036854775000"},
      {"wait 9223372036854775807\n", "line 1: wait takes 0..86400000 ms (a day), not 9223372036854775807"},
      {"wait 99999999999999999999\n", "line 1: expected a whole number for wait: '99999999999999999999'"},
      {"set\n", "line 1: no such field: ''"},
      {"set nosuchfield 1\n", "line 1: no such field: 'nosuchfield'"},
      {"set level\n", "line 1: expected a whole number for level: ''"},
      {"set level many\n", "line 1: expected a whole number for level: 'many'"},
      {"set level 40000\n", "line 1: level takes -32768..32767, not 40000"},
      {"set level(1) 5\n", "line 1: level is not an array"},
      {"set storyFlags 1\n", "line 1: index out of range for storyFlags: storyFlags"},
      {"set storyFlags(101) True\n", "line 1: index out of range for storyFlags: storyFlags(101)"},
      {"set storyFlags(2) maybe\n", "line 1: expected True or False: 'maybe'"},
      // Fields that pick a table row, a cell or a picture, or divide, take only the game's values.
      {"set introStep -30000\n", "line 1: introStep takes 0..83, not -30000"},
      {"set introStep 84\n", "line 1: introStep takes 0..83, not 84"},
      {"set playerCell 660\n", "line 1: playerCell takes 0..659, not 660"},
      {"set encounterCell -1\n", "line 1: encounterCell takes 0..659, not -1"},
      {"set difficultyFactor 0\n", "line 1: difficultyFactor takes 1..32767, not 0"},
      {"set currentAction 14\n", "line 1: currentAction takes 0..13, not 14"},
      {"set enemyPicture(2) 15\n", "line 1: enemyPicture takes 0..14, not 15"},
      {"set enemyAttackKind(0) -1\n", "line 1: enemyAttackKind takes 0..3, not -1"},
      {"set currentMusic 23\n", "line 1: currentMusic takes 0..22, not 23"},
      {"set spellItemKind 12\n", "line 1: spellItemKind takes 0..11, not 12"},
      {"set portraitIndex 4\n", "line 1: portraitIndex takes 0..3, not 4"},
      {"set portraitIndex nan\n", "line 1: expected a number: 'nan'"},
      {"set chapter 5\n", "line 1: chapter takes 0..4, not 5"},
      {"cell x 1\n", "line 1: expected a whole number for a map cell: 'x'"},
      {"cell 660 1\n", "line 1: map cell out of 0..659: 660"},
      {"cell 3\n", "line 1: expected a whole number for a tile code: ''"},
      {"cell 3 23\n", "line 1: tile code out of 0..22: 23"},
      {"cell 3 1 2\n", "line 1: expected a whole number for a tile code: '1 2'"},
      {"fog 3 maybe\n", "line 1: fog takes True or False"},
      {"fog 3 True False\n", "line 1: fog takes True or False"},
      {"fog -1 True\n", "line 1: map cell out of 0..659: -1"},
      {"\n\ndump NoSuchElement\n", "line 3: no such element: 'NoSuchElement'"},
      {"dump Image1(660)\n", "line 1: no such element: 'Image1(660)'"},
      {"dump Label5(-1)\n", "line 1: no such element: 'Label5(-1)'"},
      {"dump Form1 Form1\n", "line 1: no such element: 'Form1 Form1'"},
      {"stats x\n", "line 1: stats takes no argument"},
      {"autoplay\n", "line 1: autoplay needs a speed of 1..1000 words per minute: ''"},
      {"autoplay 1001 0.9\n", "line 1: autoplay needs a speed of 1..1000 words per minute: '1001'"},
      {"autoplay 60 0.4\n", "line 1: autoplay needs an accuracy of 0.5..1: '0.4'"},
      {"autoplay 60 0.9 0\n", "line 1: autoplay takes a positive number of minutes: '0'"},
      {"autoplay 60 0.9 1 2\n", "line 1: autoplay takes a positive number of minutes: '1 2'"},
      {"autofight x 0.9\n", "line 1: autofight needs a speed of 1..1000 words per minute: 'x'"},
      {"autofight 60\n", "line 1: autofight needs an accuracy of 0.5..1: ''"},
      {"autofight 60 0.9 5\n", "line 1: autoplay takes a positive number of minutes: '5'"},
      {"autofight 60 0.9\n", "line 1: autofight needs a fight on screen"},
  };
  // A fresh ScriptRun per case keeps one script's state out of the next. Status 2, with an error
  // stream holding exactly the message and one newline, shows that the runner stops at the first
  // bad line, and that a valid line before it writes nothing there.
  for (const Case& c : cases) {
    ScriptRun r;
    EXPECT_EQ(r.script(c.script), 2) << c.script;
    EXPECT_EQ(r.err.str(), std::string(c.message) + "\n") << c.script;
  }
}

// Each limit itself is accepted: the highest introStep, playerCell and portraitIndex, the lowest
// difficultyFactor and chapter, and a wait of exactly one day, which from a clock at 0 leaves
// now() at 86400000.
TEST(Runner, TheLimitsThemselvesAreAccepted) {
  ScriptRun r;
  ASSERT_EQ(r.script("set introStep 83\nset playerCell 659\nset portraitIndex 3\nset difficultyFactor 1\n"
                     "set chapter 0\nwait 86400000\n"),
            0)
      << r.err.str();
  EXPECT_EQ(r.game.timers.now(), 86400000);
}

// The map as the window draws it, tile by tile: the picture shown (a walking monster's frame),
// the code it stands for, and the cover while the cell is unexplored.
TEST(Runner, DumpsTheMapsTilesAndCovers) {
  ScriptRun r;
  r.run("cell 40 15\ncell 41 11\nfog 41 True");
  // Tiles lie 33 to a row, 360 units apart. Cell 40 is 1 × 33 + 7, so it is in column 7 of row 1.
  // Picture and tag both carry the code written by `cell 40 15`.
  auto tile = r.dump("Image1(40)");
  EXPECT_EQ(tile["picture"], "tile/15");
  EXPECT_EQ(tile["tag"], "15");
  EXPECT_EQ(tile["left"], 7 * 360);
  EXPECT_EQ(tile["top"], 1 * 360);
  EXPECT_TRUE(tile["visible"]);
  // Cell 40 has no fog, so its cover is hidden.
  EXPECT_FALSE(r.dump("Label5(40)")["visible"]);
  // The animation swaps the picture, never the code.
  const int64_t next = r.game.timers.due(TimerId::Timer11) - r.game.timers.now();
  r.run("wait " + std::to_string(next));
  tile = r.dump("Image1(40)");
  EXPECT_EQ(tile["picture"], "tile/18");
  EXPECT_EQ(tile["tag"], "15");
  // Another 400 ms brings the first frame back.
  r.run("wait 400");
  EXPECT_EQ(r.dump("Image1(40)")["picture"], "tile/15");
  // Cell 41 has fog set, so its black cover shows one tile right of cell 40, in column 8.
  const auto cover = r.dump("Label5(41)");
  EXPECT_TRUE(cover["visible"]);
  EXPECT_EQ(cover["back"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ(cover["left"], 8 * 360);
  // The last cell, 659, is 19 × 33 + 32, so it lies in row 19, the last of 20 rows.
  EXPECT_EQ(r.dump("Image1(659)")["top"], 19 * 360);
}

// The autoplay player meets a death panel before any chapter began (a fight set up by hand).
TEST(Runner, AutoplayOverADeathBeforeAnyChapter) {
  // The script goes through the start menu and hero creation. It puts the hero on cell 64 beside a
  // code-15 tile on 65, starts the fight with Space, then leaves him 1 life and waits 20 s while
  // the chapter is 0.
  ScriptRun r;
  ASSERT_EQ(r.script("wait 1000\nclick Command1\nclick Command19\ntext Text1 Jan\nclick Command4\n"
                     "set chapter 0\nset playerCell 64\ncell 65 15\nkey Space\nwait 1300\nset life 1\n"
                     "wait 20000\n"),
            0)
      << r.err.str();
  ASSERT_TRUE(r.game.screen.Frame15.shown());
  // Autoplaying one minute from this panel must succeed and report no chapters, since none had
  // begun.
  ASSERT_EQ(r.script("autoplay 50 0.9 1\n"), 0) << r.err.str();
  EXPECT_EQ(r.last()["chapters"], nlohmann::json::array());
}

// `--dir` names the game folder: one that does not exist yet is made, as the default folder is;
// one that cannot be a folder is refused with one line and status 2, before the game starts.
TEST(RunHeadless, AMissingGameFolderIsMadeAndANonFolderRefused) {
  TestGame t;
  const std::string script = (t.dir / "script.tqs").string();
  std::ofstream(script) << "wait 10\n";
  std::ofstream(t.dir / "plain-file") << "x";
  // runWith parses a command line as the shell would. It sends std::cerr into a buffer only while
  // RunHeadless runs, and puts the old buffer back before the text is read.
  auto runWith = [&](const std::filesystem::path& dir, std::string& err) {
    const CommandLine options = ParseCommandLine({"--headless", "--dir", dir.string(), script}, Shell::Window);
    std::ostringstream captured;
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    const int rc = RunHeadless(options);
    std::cerr.rdbuf(old);
    err = captured.str();
    return rc;
  };
  std::string err;
  // Neither level exists, so the folder and its parent must both be made.
  const auto nested = t.dir / "new" / "folder";
  EXPECT_EQ(runWith(nested, err), 0) << err;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // A regular file, and a path below one, cannot be a folder. Each is refused with status 2 and
  // one error line naming the path.
  for (const auto& bad : {t.dir / "plain-file", t.dir / "plain-file" / "below"}) {
    EXPECT_EQ(runWith(bad, err), 2) << bad;
    EXPECT_NE(err.find(bad.string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(Runner, MediaLogIsTakenOnce) {
  ScriptRun r;
  // Two commands go to media element 2 before the script. The first `media` prints both in order
  // with the element's file, and the second prints an empty list because the first took the log.
  r.media.send(2, MediaCommand::Prev);
  r.media.send(2, MediaCommand::Play);
  ASSERT_EQ(r.script("media\nmedia\n"), 0);
  EXPECT_NE(r.out.str().find("[[\"punch1.wav\",\"prev\"],[\"punch1.wav\",\"play\"]]\n[]\n"), std::string::npos);
}

}  // namespace tq
