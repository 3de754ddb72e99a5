#include "audio/midi_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "audio/fluidsynth_library.h"

namespace tq {

namespace {

void Quiet(int, const char*, void*) {}

}  // namespace

std::string DefaultSoundFont() {
  std::error_code ec;
  for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

SynthPool::SynthPool(std::string soundFont, LibraryOpener openLibrary)
    : soundFont_(std::move(soundFont)),
      soundFontName_(std::filesystem::path(soundFont_).filename().string()),
      gain_(soundFontName_.find("TimGM6mb") != std::string::npos ? kSmallSoundFontGain : kFullSoundFontGain),
      openLibrary_(openLibrary ? openLibrary : FluidSynthLibrary::Shared) {}

SynthPool::~SynthPool() {
  if (!fluid_) return;  // no tune ever started: FluidSynth was never loaded
  // Every tune has given its synthesiser back by now (any but the holder is freed then); the
  // holder goes last, with the soundfont.
  if (holder_) fluid_->delete_fluid_synth(holder_);
  if (settings_) fluid_->delete_fluid_settings(settings_);
}

bool SynthPool::openFluidSynth() {
  if (settings_) return true;
  fluid_ = openLibrary_();
  if (!fluid_) return false;
  // Failures are not reported: the library's own messages would be the only ones.
  for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_->fluid_set_log_function(level, Quiet, nullptr);
  settings_ = fluid_->new_fluid_settings();
  if (!settings_) return false;
  fluid_->fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
  // Each tune sets its own gain when it starts (this gain and its level for the soundfont).
  fluid_->fluid_settings_setnum(settings_, "synth.gain", gain_);
  fluid_->fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  // The tunes sound a handful of notes at once; the default 256 voices only cost memory.
  fluid_->fluid_settings_setint(settings_, "synth.polyphony", 64);
  fluid_->fluid_settings_setint(settings_, "synth.threadsafe-api", 0);  // one thread drives it
  // The player follows the rendered samples, not the wall clock: we render ahead of playback.
  fluid_->fluid_settings_setstr(settings_, "player.timing-source", "sample");
  // Load only the instruments a tune selects: the full GM soundfont is far bigger than a tune needs.
  fluid_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_->fluid_settings_setint(settings_, "synth.lock-memory", 0);
  return true;
}

void SynthPool::destroy(fluid_synth_t* synth) {
  fluid_->fluid_synth_remove_sfont(synth, soundFontLoaded_);
  fluid_->delete_fluid_synth(synth);
  --alive_;
}

fluid_synth_t* SynthPool::acquire() {
  if (holderIdle_) {
    holderIdle_ = false;
    return holder_;
  }
  if (failed_ || soundFont_.empty()) return nullptr;
  // Without the library the music is silent, as without a soundfont.
  if (!openFluidSynth()) {
    failed_ = true;
    return nullptr;
  }
  fluid_synth_t* s = fluid_->new_fluid_synth(settings_);
  if (!s) {
    failed_ = true;
    return nullptr;
  }
  if (!holder_) {
    const int id = fluid_->fluid_synth_sfload(s, soundFont_.c_str(), 1);
    if (id == FLUID_FAILED) {
      fluid_->delete_fluid_synth(s);
      failed_ = true;
      return nullptr;
    }
    holder_ = s;
    soundFontLoaded_ = fluid_->fluid_synth_get_sfont_by_id(s, id);
#ifdef __GLIBC__
    // Reading the soundfont leaves the heap full of small freed blocks: their pages go back now.
    malloc_trim(0);
#endif
  } else {
    // The soundfont already in memory: a second tune costs a synthesiser, not another copy.
    fluid_->fluid_synth_add_sfont(s, soundFontLoaded_);
    fluid_->fluid_synth_program_reset(s);
  }
  ++alive_;
  return s;
}

void SynthPool::release(fluid_synth_t* synth) {
  if (!synth) return;
  fluid_->fluid_synth_system_reset(synth);
  // Only the synthesiser that holds the soundfont waits for the next tune. Another one (the fight
  // music's, over a paused map tune) costs about 1.4 MB kept and under a millisecond made again.
  if (synth == holder_)
    holderIdle_ = true;
  else
    destroy(synth);
}

MidiSource::MidiSource(SynthPool& pool, std::vector<uint8_t> file, int64_t lengthFrames, double levelDb)
    : pool_(pool),
      file_(std::move(file)),
      lengthFrames_(lengthFrames),
      gain_(static_cast<float>(pool.gain() * std::pow(10.0, levelDb / 20.0))) {}

MidiSource::~MidiSource() { idle(); }

void MidiSource::start() {
  synth_ = pool_.acquire();
  if (!synth_) return;
  const FluidSynthLibrary& fluid = pool_.library();
  fluid.fluid_synth_set_gain(synth_, gain_);  // a lent synthesiser keeps the gain of the last tune
  player_ = fluid.new_fluid_player(synth_);
  if (!player_ || fluid.fluid_player_add_mem(player_, file_.data(), file_.size()) != FLUID_OK ||
      fluid.fluid_player_play(player_) != FLUID_OK) {
    idle();
  }
}

size_t MidiSource::read(int16_t* out, size_t frames) {
  const size_t n = static_cast<size_t>(std::clamp<int64_t>(lengthFrames_ - rendered_, 0, static_cast<int64_t>(frames)));
  if (n == 0) return 0;
  if (rendered_ == 0 && !synth_) start();
  if (synth_) {
    pool_.library().fluid_synth_write_s16(synth_, static_cast<int>(n), out, 0, 2, out, 1, 2);
  } else {
    std::memset(out, 0, n * 2 * sizeof(int16_t));  // no soundfont: the tune runs its course silently
  }
  rendered_ += static_cast<int64_t>(n);
  if (rendered_ >= lengthFrames_) idle();
  return n;
}

bool MidiSource::rewind() {
  idle();
  rendered_ = 0;
  return true;
}

void MidiSource::idle() {
  if (player_) {
    pool_.library().fluid_player_stop(player_);
    pool_.library().delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (synth_) {
    pool_.release(synth_);
    synth_ = nullptr;
  }
}

}  // namespace tq
