// FluidSynth is opened at run time, when the first tune starts: the game must not load it (and the
// thirty-odd libraries it brings) before, must play once it has, and must stay silent, not crash,
// when the library is missing.
#ifdef TQ_HAVE_AUDIO
#include "audio/fluidsynth_library.h"

#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/midi_file.h"
#include "audio/midi_source.h"
#include "core/media.h"

namespace tq {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<uint8_t> Tune(const char* name) {
  std::ifstream in(fs::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "media" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t Frames(const std::vector<uint8_t>& tune) {
  const auto timing = ReadMidiTiming(tune);
  return timing ? static_cast<int64_t>(timing->lengthMs() * SynthPool::kRate / 1000) : 0;
}

/// Whether the process has FluidSynth's library mapped, as the dynamic loader lists it.
bool FluidSynthMapped() {
  bool found = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "libfluidsynth")) *static_cast<bool*>(data) = true;
        return 0;
      },
      &found);
  return found;
}

/// The whole life of an engine in a process that has not loaded FluidSynth: an empty string when
/// it loads the library only as the first tune starts and then plays, else what went wrong.
std::string LazyLoadingFault() {
  if (FluidSynthMapped()) return "FluidSynth is loaded before anything ran: is it linked again?";
  setenv("TAPQUEST_AUDIO_OUTPUT", "null", 1);
  auto engine = CreateAudioMedia();
  if (!engine) return "no null output";
  const int punch = 4, tune = 9;  // punch3.wav, ziemia1.mid
  for (int e : {punch, tune}) {
    engine->setFile(e, (fs::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "media" / kMediaFiles[e]).string());
    engine->send(e, MediaCommand::Open);
  }
  engine->send(punch, MediaCommand::Play);  // an effect, as the start menu's clicks play
  const auto until = std::chrono::steady_clock::now() + 4s;
  while (engine->position(punch) < engine->length(punch) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  if (engine->position(punch) < engine->length(punch)) return "the effect did not play out";
  if (FluidSynthMapped()) return "FluidSynth is loaded before any tune started";

  engine->send(tune, MediaCommand::Play);
  while (!(FluidSynthMapped() && engine->position(tune) >= 300) && std::chrono::steady_clock::now() < until + 4s)
    std::this_thread::sleep_for(10ms);
  if (!FluidSynthMapped()) return "FluidSynth is not loaded while a tune plays";
  if (engine->position(tune) < 300) return "the tune does not move on";
  engine.reset();

  // And what it renders is music, not the silence of a missing library.
  SynthPool pool(DefaultSoundFont());
  const std::vector<uint8_t> bytes = Tune("ziemia1.mid");
  MidiSource source(pool, bytes, Frames(bytes));
  std::vector<int16_t> out(size_t{2} * SynthPool::kRate);
  if (source.read(out.data(), SynthPool::kRate) != SynthPool::kRate) return "the tune's first second is short";
  if (std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; })) return "the tune's first second is silent";
  // A second tune over it (the fight music over the map's) gets a synthesiser of its own, freed
  // when it ends; the one holding the soundfont stays for the next tune.
  {
    MidiSource over(pool, bytes, Frames(bytes));
    if (over.read(out.data(), 4096) != 4096) return "the second tune does not render";
    if (pool.alive() != 2) return "the second tune has no synthesiser of its own";
  }
  if (pool.alive() != 1) return "a second synthesiser is kept after its tune";
  source.rewind();  // the first tune stops too: its synthesiser, with the soundfont, waits
  if (pool.alive() != 1) return "the soundfont's synthesiser is not kept for the next tune";
  return {};
}

int gOpenerCalls = 0;

}  // namespace

TEST(FluidSynthLibrary, IsLoadedWhenTheFirstTuneStartsAndNotBefore) {
  if (DefaultSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  // In a fresh run of this binary, so that no earlier test has loaded the library already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string fault = LazyLoadingFault();
        std::fputs(fault.c_str(), stderr);
        std::exit(fault.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(FluidSynthLibrary, OpensTheFirstNameThatIsFluidSynth) {
  const char* absent[] = {"libtapquest-absent.so.1"};
  EXPECT_FALSE(FluidSynthLibrary::Open(absent));
  const char* other[] = {"libm.so.6"};  // a library, but none of FluidSynth's functions
  EXPECT_FALSE(FluidSynthLibrary::Open(other));
  EXPECT_FALSE(FluidSynthLibrary::Open({}));

  const char* names[] = {"libtapquest-absent.so.1", "libm.so.6", "libfluidsynth.so.3"};
  const auto library = FluidSynthLibrary::Open(names);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->soname, "libfluidsynth.so.3");
  int major = 0, minor = 0, micro = 0;
  library->fluid_version(&major, &minor, &micro);
  EXPECT_EQ(major, FLUIDSYNTH_VERSION_MAJOR);
  // The game's own choice finds the same library.
  ASSERT_TRUE(FluidSynthLibrary::Shared());
  EXPECT_EQ(FluidSynthLibrary::Shared()->soname, "libfluidsynth.so.3");
}

TEST(SynthPool, WithoutTheLibraryTunesRunTheirCourseSilently) {
  gOpenerCalls = 0;
  SynthPool pool("/usr/share/sounds/sf2/any.sf2", [] {
    ++gOpenerCalls;
    return static_cast<const FluidSynthLibrary*>(nullptr);
  });
  EXPECT_EQ(gOpenerCalls, 0);  // a pool alone opens nothing
  const std::vector<uint8_t> bytes = Tune("walka2.mid");
  const int64_t frames = Frames(bytes);
  ASSERT_GT(frames, 0);
  for (int round = 0; round < 2; ++round) {  // a second tune does not try again
    MidiSource source(pool, bytes, frames);
    std::vector<int16_t> out(size_t{2} * 4096, int16_t{0x5555});  // so a frame left unwritten shows
    int64_t total = 0;
    bool silent = true;
    for (size_t n; (n = source.read(out.data(), 4096)) > 0; total += static_cast<int64_t>(n)) {
      silent =
          silent && std::all_of(out.begin(), out.begin() + static_cast<long>(2 * n), [](int16_t s) { return s == 0; });
      std::fill(out.begin(), out.end(), int16_t{0x5555});
    }
    EXPECT_EQ(total, frames);  // the tune keeps its length: the map music waits for its end
    EXPECT_TRUE(silent);
    EXPECT_EQ(gOpenerCalls, 1);
    EXPECT_EQ(pool.alive(), 0);  // and no synthesiser is made for it
  }
}

}  // namespace tq
#endif
