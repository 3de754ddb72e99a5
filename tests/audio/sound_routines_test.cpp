// The cues and music routines, driven on the logging media fake with scripted Rnd values and the
// virtual clock (positions of the fake advance with it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "presentation/sound.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

using Log = std::vector<std::pair<std::string, std::string>>;

/// A started game whose media are loaded (Timer13 has run) and whose log is empty.
struct SoundGame : TestGame {
  // Advancing 200 ms lets the loading timer fire, since the load test shows nothing opens at 199
  // ms and everything at 200; taking the log then drops those opens so each test sees only its own
  // commands.
  SoundGame() {
    game.advanceBy(200);
    media.take();
  }
  // Returns the commands logged since the previous take and empties the log; the later tests rely
  // on this, since each take holds only the latest routine's entries.
  Log take() { return media.take(); }
};

// Media element indices of the tunes that the tests query through position() and currentMusic;
// they have to agree with the order of kMediaFiles.
constexpr int kZiemia1 = 9, kZiemia2 = 10, kPodziemia = 11, kWalka1 = 7;

}  // namespace

TEST(LoadMedia, OpensAllMediaThenEnablesTheStartMenu) {
  TestGame t;
  Screen& s = t.game.screen;
  for (Element* b : {&s.Command1, &s.Command2, &s.Command3}) EXPECT_FALSE(b->enabled);
  EXPECT_TRUE(s.ProgressBar1.shown());
  EXPECT_TRUE(s.Label45.shown());
  EXPECT_EQ(s.Label45.caption, "Wczytywanie muzyki i dźwięków");

  // One millisecond short of the loading delay: nothing has been opened yet and the menu stays
  // disabled.
  t.game.advanceBy(199);
  EXPECT_TRUE(t.media.log().empty());
  EXPECT_FALSE(s.Command1.enabled);

  t.game.advanceBy(1);
  Log log = t.media.take();
  // Each element is opened exactly once, in the order of kMediaFiles.
  ASSERT_EQ(log.size(), static_cast<size_t>(kMediaCount));
  for (int i = 0; i < kMediaCount; ++i)
    EXPECT_EQ(log[i], std::make_pair(std::string(kMediaFiles[i]), std::string("open")));
  // The timer switches itself off, which is why the 5000 ms below open nothing more.
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer13));
  EXPECT_FALSE(s.ProgressBar1.visible);
  EXPECT_FALSE(s.Label45.visible);
  for (Element* b : {&s.Command1, &s.Command2, &s.Command3}) EXPECT_TRUE(b->enabled);

  // It runs once: later ticks of time open nothing again.
  t.game.advanceBy(5000);
  EXPECT_TRUE(t.media.take().empty());
}

namespace {
/// Media that remembers the bound paths and the loading bar's value at each "open".
struct RecordingMedia : Media {
  // Game takes the media by reference, so the back pointer can only be set after the game exists;
  // send() reads the bar through it, so it has to be set before the first Open is sent.
  Game* game = nullptr;
  // Sized to kMediaCount up front so that setFile can write straight to index e.
  std::vector<std::string> paths = std::vector<std::string>(kMediaCount);
  std::vector<int> barAtOpen;
  void setFile(int e, const std::string& p) override { paths[e] = p; }
  void send(int, MediaCommand c) override {
    // Only Open is recorded; the loader's other commands fall through.
    if (c == MediaCommand::Open) barAtOpen.push_back(game->screen.ProgressBar1.value);
  }
  int64_t position(int) const override { return 0; }
  int64_t length(int) const override { return 0; }
};
}  // namespace

TEST(LoadMedia, BarFollowsEachOpenAndWorkingDirectoryCopiesWin) {
  namespace fs = std::filesystem;
  // The process id keeps concurrent runs from sharing a directory.
  const fs::path dir = fs::temp_directory_path() / ("tapquest-load-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Only the file's existence matters here, not what it contains.
  std::ofstream(dir / "gong.wav") << "x";

  RecordingMedia media;
  Game game(media, GameFiles::standard(dir));
  media.game = &game;
  // The remaining files come from the repository's data directory; the checks below see them under
  // its media folder.
  game.files.dataDirs = {fs::path(TQ_TEST_SOURCE_DIR) / ".." / "data"};
  StartUp(game, 1);
  game.advanceBy(200);

  // The bar shows the previous step when each element opens: 0, then 100 × i / 22 rounded.
  const std::vector<int> expected = {0,  0,  5,  9,  14, 18, 23, 27, 32, 36, 41, 45,
                                     50, 55, 59, 64, 68, 73, 77, 82, 86, 91, 95};
  // The value at open k is round(100 × (k − 1) / 22), with open 0 also at 0: open 2 shows 100/22 =
  // 4.5 → 5, open 3 shows 9.09 → 9, and open 22 shows 95.45 → 95.
  EXPECT_EQ(media.barAtOpen, expected);
  // After the last open the bar reaches 2200/22 = 100.
  EXPECT_EQ(game.screen.ProgressBar1.value, 100);

  // For element 22 the copy in the working directory is chosen over the data one.
  EXPECT_EQ(fs::path(media.paths[22]), dir / "gong.wav");
  EXPECT_EQ(fs::path(media.paths[0]).filename(), "coins1.wav");
  EXPECT_EQ(fs::path(media.paths[0]).parent_path().filename(), "media");
  for (int i = 0; i < kMediaCount; ++i) EXPECT_EQ(fs::path(media.paths[i]).filename(), kMediaFiles[i]);
  fs::remove_all(dir);
}

TEST(SoundCues, EachCueRewindsAndPlaysItsOwnFileOnlyWithSoundsOn) {
  const std::vector<std::pair<Cue, std::string>> cues = {{Cue::Coins1, "coins1.wav"},
                                                         {Cue::FanfareX, "fanfare_x.wav"},
                                                         {Cue::Attack, "attack.wav"},
                                                         {Cue::Fanfare, "fanfare.wav"},
                                                         {Cue::Blok1, "blok1.wav"},
                                                         {Cue::Blok2, "blok2.wav"},
                                                         {Cue::Przegrana1, "przegrana1.wav"},
                                                         {Cue::Przegrana2, "przegrana2.wav"},
                                                         {Cue::Zakup, "zakup.wav"},
                                                         {Cue::Eliksir, "eliksir.wav"},
                                                         {Cue::Paraliz, "paraliz.wav"},
                                                         {Cue::Kula, "kula.wav"},
                                                         {Cue::Gong, "gong.wav"}};
  SoundGame t;
  for (const auto& [cue, file] : cues) {
    PlayCue(t.game, cue);
    // A cue is a rewind ("prev") followed by "play" on its own element, and nothing else.
    EXPECT_EQ(t.take(), (Log{{file, "prev"}, {file, "play"}})) << file;
  }
  t.game.state.soundOn = false;
  for (const auto& [cue, file] : cues) PlayCue(t.game, cue);
  PlayPunch(t.game);
  PlayBlock(t.game);
  // With sounds off, no cue sends anything, and neither do punches or blocks.
  EXPECT_TRUE(t.take().empty());
}

TEST(SoundCues, PunchAndBlockPickByTheirThresholds) {
  SoundGame t;
  // Scripts the single value for the next draw and returns the file chosen; the log must be
  // exactly the pair that rewinds and plays it.
  auto punch = [&](double r) {
    t.game.rnd.script(r);
    PlayPunch(t.game);
    Log log = t.take();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].second, "play");
    return log[0].first;
  };
  EXPECT_EQ(punch(0.0), "punch1.wav");
  EXPECT_EQ(punch(0.3), "punch1.wav");  // x = 3 still the first
  EXPECT_EQ(punch(0.3001), "punch2.wav");
  EXPECT_EQ(punch(0.6), "punch2.wav");  // x = 6 still the second
  EXPECT_EQ(punch(0.6001), "punch3.wav");
  EXPECT_EQ(punch(0.9999), "punch3.wav");

  auto block = [&](double r) {
    t.game.rnd.script(r);
    PlayBlock(t.game);
    Log log = t.take();
    EXPECT_EQ(log.size(), 2u);
    return log[0].first;
  };
  // Blocks split at the same ×10 scale, at 5: 0.5 takes the first file and anything above it the
  // second.
  EXPECT_EQ(block(0.5), "blok1.wav");  // x = 5 still the first
  EXPECT_EQ(block(0.5001), "blok2.wav");

  // With sounds off no number is drawn.
  t.game.state.soundOn = false;
  t.game.rnd.script(0.1);
  PlayPunch(t.game);
  PlayBlock(t.game);
  // The one scripted value is still unused, so neither routine drew a number.
  EXPECT_EQ(t.game.rnd.scriptedLeft(), 1u);
}

TEST(MapMusic, StartsARandomSurfaceTuneAfterSilencingTheOthers) {
  SoundGame t;
  t.game.rnd.script(0.5);
  PlayMapMusic(t.game);
  // 0.5 still falls to the first surface tune. The fight and underground tunes are stopped first,
  // and the chosen tune is rewound before it plays.
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "stop"},
                           {"walka2.mid", "stop"},
                           {"podziemia.mid", "stop"},
                           {"ziemia1.mid", "prev"},
                           {"ziemia1.mid", "play"}}));
  EXPECT_EQ(t.game.state.currentMusic, kZiemia1);

  // A fresh game, so that the earlier tune's state does not affect the draw.
  SoundGame u;
  u.game.rnd.script(0.5001);
  PlayMapMusic(u.game);
  Log log = u.take();
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"ziemia2.mid", "play"}));
  EXPECT_EQ(u.game.state.currentMusic, kZiemia2);

  SoundGame off;
  off.game.state.musicOn = false;
  off.game.rnd.script(0.1);
  PlayMapMusic(off.game);
  PlayUndergroundMusic(off.game);
  PlayFightMusic(off.game);
  StopMusic(off.game);
  EXPECT_TRUE(off.take().empty());
  EXPECT_EQ(off.game.rnd.scriptedLeft(), 1u);
  // With music off, none of the four routines sends a command or draws a number, and currentMusic
  // stays 0.
  EXPECT_EQ(off.game.state.currentMusic, 0);
}

TEST(MapMusic, AfterAFightThePausedTuneResumesWhereItWas) {
  SoundGame t;
  // 0.2 picks the map tune and 0.3 the fight tune; no value is left for the later call.
  t.game.rnd.script({0.2, 0.3});
  PlayMapMusic(t.game);  // ziemia1
  t.game.advanceBy(10000);
  PlayFightMusic(t.game);  // 0.3 → walka1
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"walka1.mid", "play"}));
  t.game.advanceBy(4000);
  StopMusic(t.game);  // the fight is won
  // The map tune stayed at 10000 ms through the fight, so the fight paused it rather than stopping
  // it.
  EXPECT_EQ(t.media.position(kZiemia1), 10000);
  EXPECT_EQ(t.media.position(kWalka1), 4000);
  t.take();

  // No scripted value is left, so this call has to resume rather than draw.
  PlayMapMusic(t.game);
  // The fight tune moved, so it is rewound; the others had not.
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "stop"},
                           {"walka1.mid", "prev"},
                           {"walka2.mid", "stop"},
                           {"podziemia.mid", "stop"},
                           {"ziemia1.mid", "play"}}));
  // Every scripted value has been used, so resuming drew no number.
  EXPECT_EQ(t.game.rnd.scriptedLeft(), 0u);
  t.game.advanceBy(500);
  // Play continues from where it paused: 10000 + 500.
  EXPECT_EQ(t.media.position(kZiemia1), 10500);
  EXPECT_EQ(t.media.position(kWalka1), 0);
}

TEST(MapMusic, ATuneThatPlayedToItsEndMakesWayForANewRandomOne) {
  SoundGame t;
  // A 3000 ms tune, so that it can be made to run out.
  t.media.setLength(kZiemia1, 3000);
  // 0.1 picks ziemia1, the first 0.9 the fight tune, and the second 0.9 the new surface tune drawn
  // once ziemia1 has ended.
  t.game.rnd.script({0.1, 0.9, 0.9});
  PlayMapMusic(t.game);
  t.game.advanceBy(2999);
  PlayFightMusic(t.game);
  StopMusic(t.game);
  t.take();
  PlayMapMusic(t.game);  // one ms was left: it resumes
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"ziemia1.mid", "play"}));
  t.game.advanceBy(5000);  // now it has played out
  // The fake's position stops at the tune's length, and this is taken to mean the tune played to
  // its end.
  EXPECT_EQ(t.media.position(kZiemia1), t.media.length(kZiemia1));
  PlayMapMusic(t.game);
  Log log = t.take();
  // The newly drawn tune is rewound before it plays.
  EXPECT_EQ(log[log.size() - 2], (std::pair<std::string, std::string>{"ziemia2.mid", "prev"}));
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"ziemia2.mid", "play"}));
  EXPECT_EQ(t.game.state.currentMusic, kZiemia2);
}

TEST(UndergroundMusic, SilencesTheSurfaceAndResumesOrRestartsItsTune) {
  SoundGame t;
  t.game.rnd.script(0.1);
  PlayMapMusic(t.game);
  t.game.advanceBy(4000);
  t.take();

  // The surface tune had moved, so it is stopped and rewound; ziemia2 had not, so it is only
  // stopped; the underground tune plays from its start.
  PlayUndergroundMusic(t.game);
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "stop"},
                           {"walka2.mid", "stop"},
                           {"ziemia1.mid", "stop"},
                           {"ziemia1.mid", "prev"},
                           {"ziemia2.mid", "stop"},
                           {"podziemia.mid", "prev"},
                           {"podziemia.mid", "play"}}));
  EXPECT_EQ(t.game.state.currentMusic, kPodziemia);
  EXPECT_EQ(t.game.rnd.scriptedLeft(), 0u);

  t.game.advanceBy(6000);
  t.game.rnd.script(0.9);
  PlayFightMusic(t.game);
  // Going underground into a fight only pauses the underground tune; 0.9 picks walka2, which plays
  // without a rewind.
  EXPECT_EQ(t.take(), (Log{{"podziemia.mid", "pause"}, {"walka2.mid", "play"}}));
  t.game.advanceBy(1000);
  PlayUndergroundMusic(t.game);
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"podziemia.mid", "play"}));
  // The pause held its position: 4000 ms before the pause is not counted, only the 6000 ms it had
  // played.
  EXPECT_EQ(t.media.position(kPodziemia), 6000);

  // Played to its end: it starts again from the beginning.
  t.game.advanceBy(200000);
  PlayUndergroundMusic(t.game);
  Log log = t.take();
  EXPECT_EQ(log[log.size() - 2], (std::pair<std::string, std::string>{"podziemia.mid", "prev"}));
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"podziemia.mid", "play"}));

  // Back to the surface: the underground tune is rewound and a surface tune is drawn.
  t.game.advanceBy(1000);
  t.game.rnd.script(0.7);
  PlayMapMusic(t.game);
  log = t.take();
  // The first three entries are stops; the moved underground tune is then rewound on the way back
  // to the surface.
  EXPECT_EQ(log[3], (std::pair<std::string, std::string>{"podziemia.mid", "prev"}));
  // 0.7 draws the second surface tune.
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"ziemia2.mid", "play"}));
}

TEST(FightMusic, PicksATuneWithoutRewindingIt) {
  SoundGame t;
  // Both draws give 0.5, which falls to walka1 each time.
  t.game.rnd.script({0.5, 0.5});
  PlayFightMusic(t.game);
  // No map tune yet: nothing is paused (element 0 is the coin sound, not music).
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "play"}}));
  t.game.advanceBy(3000);
  StopMusic(t.game);
  // StopMusic sends one stop to each of the five tunes.
  EXPECT_EQ(t.take().size(), 5u);
  PlayFightMusic(t.game);
  // Chosen again, the fight tune plays with no rewind, so it continues from 3000 ms, as the next
  // check shows.
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "play"}}));
  t.game.advanceBy(100);
  EXPECT_EQ(t.media.position(kWalka1), 3100);
}

TEST(MusicSwitch, OffStopsTheTunesAndOnPlaysWhatTheMomentWants) {
  SoundGame t;
  // Chapter 2 in a fight: 0.1 starts the first fight tune, and 0.9 is left for the draw when music
  // is switched back on.
  t.game.state.chapter = 2;
  t.game.state.inCombat = true;
  t.game.rnd.script({0.1, 0.9});
  PlayFightMusic(t.game);
  t.take();

  ToggleMusic(t.game);
  EXPECT_FALSE(t.game.state.musicOn);
  // Switching off stops all five tunes and leaves currentMusic to the next switch-on.
  EXPECT_EQ(t.take(), (Log{{"walka1.mid", "stop"},
                           {"walka2.mid", "stop"},
                           {"ziemia1.mid", "stop"},
                           {"ziemia2.mid", "stop"},
                           {"podziemia.mid", "stop"}}));
  // Switched on again in the same fight: fight music, not the chapter's.
  ToggleMusic(t.game);
  EXPECT_TRUE(t.game.state.musicOn);
  // The new draw of 0.9 picks walka2, which plays without a rewind.
  EXPECT_EQ(t.take(), (Log{{"walka2.mid", "play"}}));

  // Out of a fight the chapter decides: 2 and 4 are underground, 1 and 3 on the surface.
  t.game.state.inCombat = false;
  ToggleMusic(t.game);
  t.take();
  ToggleMusic(t.game);
  // Chapter 2 goes underground without drawing.
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"podziemia.mid", "play"}));
  EXPECT_EQ(t.game.state.currentMusic, kPodziemia);

  t.game.state.chapter = 3;
  ToggleMusic(t.game);
  t.game.rnd.script(0.4);
  ToggleMusic(t.game);
  // Chapter 3 is a surface chapter: 0.4 is drawn and picks ziemia1.
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"ziemia1.mid", "play"}));
}

TEST(SoundSwitch, FlipsWithoutTouchingWhatPlays) {
  SoundGame t;
  PlayCue(t.game, Cue::Gong);
  t.take();
  ToggleSound(t.game);
  EXPECT_FALSE(t.game.state.soundOn);
  EXPECT_TRUE(t.take().empty());
  // Element 22, the gong, is still playing after the switch.
  EXPECT_TRUE(t.media.playing(22));
  ToggleSound(t.game);
  EXPECT_TRUE(t.game.state.soundOn);
}

TEST(ChapterMusic, FollowsTheChapterAndIgnoresNoChapter) {
  SoundGame t;
  t.game.state.chapter = 4;
  PlayChapterMusic(t.game);
  // Chapter 4 is underground.
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"podziemia.mid", "play"}));
  t.game.state.chapter = 1;
  t.game.rnd.script(0.9);
  PlayChapterMusic(t.game);
  // Chapter 1 draws a surface tune: 0.9 picks ziemia2.
  EXPECT_EQ(t.take().back(), (std::pair<std::string, std::string>{"ziemia2.mid", "play"}));
  t.game.state.chapter = 0;
  PlayChapterMusic(t.game);
  // Chapter 0 sends nothing.
  EXPECT_TRUE(t.take().empty());
}

TEST(Outro, PlaysWhateverTheSwitchesSay) {
  SoundGame t;
  t.game.state.soundOn = false;
  t.game.state.musicOn = false;
  PlayOutro(t.game);
  // Both switches off, and still the outro is rewound and played.
  EXPECT_EQ(t.take(), (Log{{"Outro.mp3", "prev"}, {"Outro.mp3", "play"}}));
}

}  // namespace tq
