// The real engine on its null output: the shipped media open with the lengths they were made
// with, and play, pause, stop and rewind move positions as the music routines expect. These tests
// run in real time, so they poll with a deadline rather than assume how fast the machine is.
#ifdef TQ_HAVE_AUDIO
#include "audio/audio_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "core/game.h"
#include "core/startup.h"

namespace tq {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::unique_ptr<Media> NullOutputEngine() {
  setenv("TAPQUEST_AUDIO_OUTPUT", "null", 1);  // no sound card needed
  return CreateAudioMedia();
}

/// Waits (in real time) until `done` holds; false after `limit`.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 4000ms) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return done();
}

fs::path MediaDir() { return fs::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "media"; }

/// Lengths in ms the generators produced: effects from their recipes, tunes from their written
/// bars and tempos, the intro and ending from their rendering.
const std::map<std::string, std::pair<int64_t, int64_t>> kExpected = {  // file → (length, tolerance)
    {"coins1.wav", {750, 2}},      {"fanfare_x.wav", {2170, 2}},  {"punch1.wav", {260, 2}},
    {"punch2.wav", {300, 2}},      {"punch3.wav", {240, 2}},      {"attack.wav", {700, 2}},
    {"fanfare.wav", {1730, 2}},    {"blok1.wav", {450, 2}},       {"blok2.wav", {300, 2}},
    {"przegrana1.wav", {1950, 2}}, {"przegrana2.wav", {2700, 2}}, {"zakup.wav", {1000, 2}},
    {"eliksir.wav", {1380, 2}},    {"paraliz.wav", {1350, 2}},    {"kula.wav", {1500, 2}},
    {"gong.wav", {4000, 2}},       {"walka1.mid", {87568, 5}},    {"walka2.mid", {72000, 5}},
    {"ziemia1.mid", {106154, 5}},  {"ziemia2.mid", {93462, 5}},   {"podziemia.mid", {101053, 5}},
    {"Intro.mp3", {145191, 150}},  {"Outro.mp3", {92776, 150}}};

}  // namespace

TEST(AudioEngine, LoadsEveryShippedFileThroughTheGame) {
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine) << "the null output should always open";
  const fs::path dir = fs::temp_directory_path() / ("tapquest-engine-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Game game(*engine, GameFiles::standard(dir));
  game.files.dataDirs = {fs::path(TQ_TEST_SOURCE_DIR) / ".." / "data"};
  StartUp(game, 1);
  game.advanceBy(200);  // Timer13 loads the media
  EXPECT_TRUE(game.screen.Command1.enabled);
  for (int i = 0; i < kMediaCount; ++i) {
    const auto& [length, tolerance] = kExpected.at(kMediaFiles[i]);
    EXPECT_NEAR(engine->length(i), length, tolerance) << kMediaFiles[i];
    EXPECT_EQ(engine->position(i), 0) << kMediaFiles[i];
  }
  fs::remove_all(dir);
}

TEST(AudioEngine, StreamsPlayPauseAndRewind) {
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine);
  Media& m = *engine;
  for (int e : {9, 20}) {  // a MIDI tune and an MP3 track
    SCOPED_TRACE(kMediaFiles[e]);
    m.setFile(e, (MediaDir() / kMediaFiles[e]).string());
    m.send(e, MediaCommand::Open);
    m.send(e, MediaCommand::Play);
    ASSERT_TRUE(Eventually([&] { return m.position(e) >= 300; }));

    m.send(e, MediaCommand::Pause);
    const int64_t paused = m.position(e);
    std::this_thread::sleep_for(150ms);
    // It holds, give or take one mixing period of the device (1024 frames, 23 ms): the position a
    // source reports moves in those steps.
    EXPECT_NEAR(m.position(e), paused, 30);
    const int64_t held = m.position(e);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m.position(e), held);

    m.send(e, MediaCommand::Play);  // resumes from there, not from the start
    ASSERT_TRUE(Eventually([&] { return m.position(e) >= held + 200; }));
    EXPECT_LT(m.position(e), held + 3000);

    m.send(e, MediaCommand::Stop);  // stop also holds the place
    std::this_thread::sleep_for(50ms);
    const int64_t stopped = m.position(e);
    EXPECT_GT(stopped, held);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m.position(e), stopped);

    m.send(e, MediaCommand::Prev);  // rewound at once, as the caller sees it
    EXPECT_EQ(m.position(e), 0);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m.position(e), 0);  // and it does not start playing by itself
    m.send(e, MediaCommand::Play);
    ASSERT_TRUE(Eventually([&] { return m.position(e) >= 100; }));
    EXPECT_LT(m.position(e), 2000);
    m.send(e, MediaCommand::Stop);
  }
}

TEST(AudioEngine, AnEffectThatPlayedOutStaysAtItsEndUntilRewound) {
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine);
  Media& m = *engine;
  const int punch = 4;  // punch3.wav, 240 ms
  m.setFile(punch, (MediaDir() / "punch3.wav").string());
  m.send(punch, MediaCommand::Open);
  m.send(punch, MediaCommand::Prev);
  m.send(punch, MediaCommand::Play);
  ASSERT_TRUE(Eventually([&] { return m.position(punch) == m.length(punch); }));
  m.send(punch, MediaCommand::Play);  // at its end "play" has nothing left to play
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(m.position(punch), m.length(punch));
  // A cue rewinds first, so it sounds again from the beginning.
  m.send(punch, MediaCommand::Prev);
  EXPECT_EQ(m.position(punch), 0);
  m.send(punch, MediaCommand::Play);
  ASSERT_TRUE(Eventually([&] { return m.position(punch) == m.length(punch); }));
}

TEST(AudioEngine, AMidiTunePlaysToItsExactLength) {
  // A short tune written here: one bar at 240 bpm = 1 s.
  const fs::path file = fs::temp_directory_path() / ("tapquest-short-" + std::to_string(::getpid()) + ".mid");
  {
    const unsigned char bytes[] = {
        'M',  'T',  'h',  'd',  0,    0,  0,   6,    0,    0,    0,    1,    0x01, 0xE0, 'M',
        'T',  'r',  'k',  0,    0,    0,  23,  0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // 250000 us a beat
        0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x8F, 0x00, 0x80, 60,   0,                 // 1920 ticks
        0x00, 0xFF, 0x2F, 0x00};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine);
  Media& m = *engine;
  m.setFile(11, file.string());
  m.send(11, MediaCommand::Open);
  EXPECT_EQ(m.length(11), 1000);
  m.send(11, MediaCommand::Play);
  ASSERT_TRUE(Eventually([&] { return m.position(11) > 0; }));
  EXPECT_LT(m.position(11), m.length(11));
  // It ends by itself, exactly at its length: the map music takes that as "played to its end".
  ASSERT_TRUE(Eventually([&] { return m.position(11) == 1000; }, 5000ms));
  m.send(11, MediaCommand::Play);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(m.position(11), 1000);
  m.send(11, MediaCommand::Prev);
  m.send(11, MediaCommand::Play);  // and plays again after a rewind
  ASSERT_TRUE(Eventually([&] { return m.position(11) > 0 && m.position(11) < 1000; }));
  fs::remove(file);
}

TEST(AudioEngine, UnreadableFilesLeaveTheirElementSilentAndUnopened) {
  const fs::path bad = fs::temp_directory_path() / ("tapquest-bad-" + std::to_string(::getpid()) + ".mid");
  std::ofstream(bad) << "not a tune";
  const fs::path badWav = fs::temp_directory_path() / ("tapquest-bad-" + std::to_string(::getpid()) + ".wav");
  std::ofstream(badWav) << "RIFF????WAVEfmt nonsense";
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine);
  Media& m = *engine;
  m.setFile(0, "/nonexistent/coins1.wav");
  m.setFile(7, bad.string());
  m.setFile(12, badWav.string());
  for (int e : {0, 7, 12, 5}) {  // 5 never got a file at all
    m.send(e, MediaCommand::Open);
    m.send(e, MediaCommand::Prev);
    m.send(e, MediaCommand::Play);
  }
  std::this_thread::sleep_for(50ms);
  for (int e : {0, 7, 12, 5}) {
    EXPECT_EQ(m.length(e), 0) << e;
    EXPECT_EQ(m.position(e), 0) << e;
  }
  // Out-of-range elements are ignored too.
  m.send(-1, MediaCommand::Play);
  m.send(kMediaCount, MediaCommand::Open);
  EXPECT_EQ(m.length(kMediaCount), 0);
  fs::remove(bad);
  fs::remove(badWav);
}

// A tune file far larger than any tune is never read in: its element stays silent and the game
// goes on. The file is a real tune with nothing but zeros after it, made sparse so it costs no disk.
TEST(AudioEngine, AMidiFileBeyondAnyTunesSizeStaysSilent) {
  const fs::path big = fs::temp_directory_path() / ("tapquest-big-" + std::to_string(::getpid()) + ".mid");
  const fs::path fits = fs::temp_directory_path() / ("tapquest-fits-" + std::to_string(::getpid()) + ".mid");
  fs::copy_file(MediaDir() / "ziemia1.mid", big, fs::copy_options::overwrite_existing);
  fs::copy_file(MediaDir() / "ziemia1.mid", fits, fs::copy_options::overwrite_existing);
  fs::resize_file(big, kMaxMidiFileBytes + 1);
  fs::resize_file(fits, kMaxMidiFileBytes);
  auto engine = NullOutputEngine();
  ASSERT_TRUE(engine);
  Media& m = *engine;
  m.setFile(9, big.string());
  m.setFile(10, fits.string());
  for (int e : {9, 10}) {
    m.send(e, MediaCommand::Open);
    m.send(e, MediaCommand::Play);
  }
  EXPECT_EQ(m.length(9), 0);
  EXPECT_NEAR(m.length(10), 106154, 5);  // the tune itself; what follows it is no part of it
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(m.position(9), 0);
  fs::remove(big);
  fs::remove(fits);
}

}  // namespace tq
#endif
