// The start menu's way into a game and the intro cut-scene: its schedule, title, shrinking and skip.
#include "presentation/intro.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/presentation/script_run.h"

namespace tq {

namespace {

// Time to the next step after each step 0..82, as the cut-scene is timed.
std::vector<int> stepIntervals() {
  std::vector<int> next = {4000, 4000, 14500, 1500, 1000, 1000, 600,  1200, 4000, 2500, 1500, 500,   3000, 8500,
                           1500, 2500, 3500,  1000, 3000, 3500, 3000, 8000, 1500, 2000, 5000, 13500, 5000, 3000};
  next.push_back(200);                                          // 28: the picture goes
  for (int step = 29; step <= 38; ++step) next.push_back(200);  // the title fades in
  next.push_back(6000);                                         // 39: the title holds
  next.push_back(6000);                                         // 40: the music credit
  for (int step = 41; step <= 81; ++step) next.push_back(200);  // the panel shrinks
  next.push_back(5000);                                         // 82: the last wait
  return next;
}

// A game whose intro has just begun.
struct IntroRun : ScriptRun {
  IntroRun() {
    game.advanceBy(200);
    StartIntro(game);
    started = game.timers.now();
  }
  /// Runs the cut-scene until just after step `step` was performed.
  void through(int step) {
    int64_t at = started + 15000;
    auto next = stepIntervals();
    for (int i = 0; i < step; ++i) at += next[i];
    game.advanceBy(at - game.timers.now());
  }
  int64_t started = 0;
};

}  // namespace

TEST(StartMenu, ButtonsWaitForTheMedia) {
  ScriptRun r;
  const Screen& s = r.game.screen;
  EXPECT_EQ(s.Command1.caption, "Nowa gra");
  EXPECT_EQ(s.Command2.caption, "Wczytaj grę");
  EXPECT_EQ(s.Command3.caption, "Wyjście");
  EXPECT_FALSE(s.Command1.enabled || s.Command2.enabled || s.Command3.enabled);
  // A click on a disabled button does nothing.
  r.run("click Command1\nclick Command3\n");
  EXPECT_TRUE(s.Frame2.visible);
  EXPECT_FALSE(s.Frame20.visible);
  EXPECT_FALSE(r.game.session.quitRequested);
  r.run("wait 200\n");
  EXPECT_TRUE(s.Command1.enabled && s.Command2.enabled && s.Command3.enabled);
}

TEST(StartMenu, ExitEndsTheProgram) {
  ScriptRun r;
  r.run("wait 200\nclick Command3\nset level 9\n");
  EXPECT_TRUE(r.game.session.quitRequested);
  EXPECT_NE(r.game.state.level, 9);
}

TEST(StartMenu, NewGameHidesTheMenuAndStartsTheIntro) {
  ScriptRun r;
  r.run("wait 200\nmedia\nclick Command1\n");
  const Screen& s = r.game.screen;
  EXPECT_FALSE(s.Frame2.visible);
  EXPECT_TRUE(s.Frame20.shown());
  EXPECT_TRUE(s.WebBrowser1.shown());
  EXPECT_EQ(s.WebBrowser1.picture, "intro.gif");
  EXPECT_EQ(s.Command19.caption, "Pomiń intro->");
  EXPECT_TRUE(s.Command19.shown());
  EXPECT_EQ((std::array{s.Frame20.left, s.Frame20.top, s.Frame20.width, s.Frame20.height}),
            (std::array{1320, 1440, 9135, 4935}));
  EXPECT_EQ(s.Frame20.back, (Rgb{0, 0, 0}));
  EXPECT_TRUE(r.game.timers.enabled(TimerId::Timer17));
  EXPECT_EQ(r.game.timers.interval(TimerId::Timer17), 15000);
  // Only "play": the intro track plays whatever the switches say.
  auto log = r.media.take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"Intro.mp3", "play"}));
}

TEST(Intro, TrackPlaysEvenWithSoundAndMusicOff) {
  ScriptRun r;
  r.run("set soundOn False\nset musicOn False\nwait 200\nmedia\nclick Command1\n");
  EXPECT_TRUE(r.media.playing(20));
}

TEST(Intro, EveryStepComesAtItsExactTime) {
  IntroRun r;
  const auto next = stepIntervals();
  ASSERT_EQ(next.size(), 83u);
  int64_t due = r.started + 15000;
  for (int step = 0; step <= kIntroLastStep; ++step) {
    r.game.advanceBy(due - 1 - r.game.timers.now());
    ASSERT_EQ(r.game.state.introStep, step) << "step " << step << " came early";
    r.game.advanceBy(1);
    if (step < kIntroLastStep) {
      ASSERT_EQ(r.game.state.introStep, step + 1) << "step " << step << " did not come at " << due;
      due += next[step];
    }
  }
  // The whole cut-scene: 15 s before the first line, then 131.2 s of steps.
  EXPECT_EQ(due - r.started, 146200);
  EXPECT_FALSE(r.game.screen.Frame20.visible);
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer17));
  // The last step leaves no intro running behind it.
  EXPECT_EQ(r.game.state.introStep, 0);
}

TEST(Intro, DialogueLinesInOrder) {
  IntroRun r;
  struct Line {
    int step;
    const char* text;
  } quoted[] = {
      {3, "Posłaniec: Witaj, królu."},
      {6, "Król: COO??"},
      {12, "Posłaniec: Dobrze, a zatem każę go przyprowadzić."},
      {15, "Król: Owszem, witaj Suerdec'u."},
      {18, "Król: Ale nie wiesz jaka to będzie istota i jak będzie do nas nastawiona?"},
      {23, "Król: Dobrze, zaczynajmy więc. I niech wielki Artos ma nas w swojej opiece..."},
      {24, "Suerdec: [Szepcze słowa inkantacji]"},
      {26, "Przybysz z innego wymiaru: Eee...co sie, co sie stauo?"},
  };
  for (const Line& l : quoted) {
    r.through(l.step);
    EXPECT_EQ(r.game.screen.Label55.caption, l.text) << l.step;
  }
  // The quiet steps empty the line; the narrated ones have their own words.
  for (int step : {0, 1, 8, 19, 20}) EXPECT_FALSE(r.game.texts.get("intro.line." + std::to_string(step)).empty());
  r.through(27);
  EXPECT_EQ(r.game.screen.Label55.caption, "");
}

TEST(Intro, SkipAtStepTenStopsTheTrackAndOpensCreation) {
  // From the start menu, as a player gets there.
  ScriptRun r;
  r.run("wait 200\nclick Command1\n");
  const int64_t started = r.game.timers.now();
  r.run("wait " + std::to_string(15000 + 4000 + 4000 + 14500 + 1500 + 1000 + 1000 + 600 + 1200 + 4000 + 2500) + "\n");
  EXPECT_EQ(r.game.timers.now() - started, 49300);
  ASSERT_EQ(r.game.state.introStep, 11);  // step 10 has just run
  EXPECT_EQ(r.game.screen.Label55.caption, "Posłaniec: Królu, czy...");
  r.media.take();
  r.run("click Command19\n");
  const Screen& s = r.game.screen;
  EXPECT_FALSE(s.Frame20.visible);
  EXPECT_TRUE(s.Frame3.shown());
  EXPECT_EQ(s.focus, &s.Text1);
  EXPECT_EQ(r.game.state.introStep, 0);
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer17));
  EXPECT_FALSE(r.media.playing(20));
  auto log = r.media.take();
  EXPECT_NE(std::find(log.begin(), log.end(), std::pair<std::string, std::string>{"Intro.mp3", "stop"}), log.end());
  // Nothing of the cut-scene runs afterwards.
  r.run("wait 200000\n");
  EXPECT_EQ(r.game.state.introStep, 0);
}

TEST(Intro, PictureGivesWayToTheFadingTitle) {
  IntroRun r;
  const Screen& s = r.game.screen;
  r.through(27);
  EXPECT_TRUE(s.WebBrowser1.shown());
  r.through(28);
  EXPECT_FALSE(s.WebBrowser1.shown());
  EXPECT_EQ(s.Label54.caption, "Tapquest\nRPG");
  r.through(29);
  EXPECT_EQ(s.Label54.fore, (Rgb{25, 4, 3}));
  r.through(37);
  EXPECT_EQ(s.Label54.fore, (Rgb{225, 36, 27}));
  r.through(38);
  EXPECT_EQ(r.element("Label54")["fore"], nlohmann::json::array({250, 40, 30}));
  r.through(39);
  EXPECT_EQ(s.Label54.fore, (Rgb{250, 40, 30}));
}

TEST(Intro, MusicCreditThenTheSkipButtonGoes) {
  IntroRun r;
  const Screen& s = r.game.screen;
  r.through(40);
  EXPECT_EQ(s.Label54.top, 840);
  EXPECT_EQ(s.Label54.fore, (Rgb{255, 255, 255}));
  EXPECT_EQ(s.Label54.caption, r.game.texts.get("intro.music_credit"));
  EXPECT_FALSE(s.Label54.caption.empty());
  EXPECT_TRUE(s.Command19.shown());
  r.through(41);
  EXPECT_EQ(s.Label54.caption, "");
  EXPECT_FALSE(r.element("Command19")["visible"]);
  // Too late to skip: a click on the hidden button changes nothing, the shrinking plays on.
  r.run("click Command19\n");
  EXPECT_TRUE(s.Frame20.visible);
  EXPECT_EQ(r.game.state.introStep, 42);
}

TEST(Intro, PanelShrinksToASpeckWhereItStood) {
  IntroRun r;
  const Element& f = r.game.screen.Frame20;
  r.through(42);
  EXPECT_EQ((std::array{f.left, f.top, f.width, f.height}), (std::array{1320, 1440 + 121, 9135, 4935 - 242}));
  r.through(61);
  EXPECT_EQ((std::array{f.left, f.top, f.width, f.height}), (std::array{1320, 1440 + 20 * 121, 9135, 95}));
  r.through(62);
  EXPECT_EQ((std::array{f.left, f.width}), (std::array{1320 + 225, 9135 - 450}));
  r.through(81);
  EXPECT_EQ((std::array{f.left, f.top, f.width, f.height}), (std::array{5820, 3860, 135, 95}));
  // The centre has not moved.
  EXPECT_EQ(f.left * 2 + f.width, 1320 * 2 + 9135);
  EXPECT_EQ(f.top * 2 + f.height, 1440 * 2 + 4935);
  r.through(82);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(r.game.timers.interval(TimerId::Timer17), 5000);
}

TEST(Intro, NewGameAgainReplaysTheWholeCutScene) {
  IntroRun r;
  r.through(45);
  r.run("click Command19\n");  // hidden by now: no skip
  r.through(kIntroLastStep);
  ASSERT_FALSE(r.game.screen.Frame20.visible);
  // The start menu can come back (loading cancelled before any hero lives) and start again.
  r.game.screen.Frame2.show();
  r.run("click Command1\n");
  const Screen& s = r.game.screen;
  EXPECT_EQ((std::array{s.Frame20.left, s.Frame20.top, s.Frame20.width, s.Frame20.height}),
            (std::array{1320, 1440, 9135, 4935}));
  EXPECT_TRUE(s.WebBrowser1.shown());
  EXPECT_TRUE(s.Command19.shown());
  EXPECT_EQ(s.Label54.caption, "Tapquest\nRPG");
  EXPECT_EQ(r.game.state.introStep, 0);
  const int64_t at = r.game.timers.now();
  r.run("wait 14999\n");
  EXPECT_EQ(r.game.state.introStep, 0);
  r.run("wait 1\n");
  EXPECT_EQ(r.game.state.introStep, 1);
  EXPECT_EQ(r.game.timers.now() - at, 15000);
}

}  // namespace tq
