#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/pcm_source.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_sfont_t fluid_sfont_t;

namespace tq {

/// The General MIDI soundfont to play the tunes with: the fuller fluid-soundfont-gm when it is
/// installed, else the small timgm6mb; empty when neither is.
std::string DefaultSoundFont();

struct FluidSynthLibrary;

/// FluidSynth synthesisers lent to the tunes that are playing. They all share one loaded soundfont,
/// held by the first synthesiser, which lives as long as the pool; a returned synthesiser is kept
/// for the next tune. Nothing of FluidSynth is touched before the first synthesiser is needed: its
/// library is opened then, and the soundfont loaded. Audio thread only (construction aside), so the
/// library's loading, like the soundfont's, never holds up the game's thread.
class SynthPool {
 public:
  /// The synthesisers' sample rate: the mixer's, so nothing is resampled.
  static constexpr int kRate = 44100;
  /// The synthesiser's gain with the small TimGM6mb soundfont, which the tunes' expression is set
  /// for (tools/sound/tunes.py, ENGINE_GAIN), and with any other (the full FluidR3 is recorded
  /// quieter); a tune's level for the soundfont in use comes on top (MidiTiming::levels).
  static constexpr double kSmallSoundFontGain = 0.7;
  static constexpr double kFullSoundFontGain = 0.8;  ///< the gain with any soundfont but the small one

  /// Opens the FluidSynth library, or gives nullptr when there is none usable.
  using LibraryOpener = const FluidSynthLibrary* (*)();

  /// `openLibrary` (FluidSynthLibrary::Shared when null) is asked once, by the first `acquire`.
  explicit SynthPool(std::string soundFont, LibraryOpener openLibrary = nullptr);
  /// Frees the soundfont's holder (the last synthesiser left) and the settings.
  ~SynthPool();
  SynthPool(const SynthPool&) = delete;
  SynthPool& operator=(const SynthPool&) = delete;

  /// A reset synthesiser, or nullptr when the soundfont or the FluidSynth library cannot be loaded
  /// (the tunes then run their course silently). The first call opens the library.
  fluid_synth_t* acquire();
  /// Takes a synthesiser back: the one holding the soundfont is kept for the next tune, any other
  /// is freed.
  void release(fluid_synth_t* synth);
  /// Synthesisers alive (lent or idle).
  int alive() const { return alive_; }
  /// The soundfont's file name ("TimGM6mb.sf2"); fixed from the start, so any thread may ask.
  const std::string& soundFontName() const { return soundFontName_; }
  /// The synthesisers' gain before a tune's own level.
  double gain() const { return gain_; }
  /// The library the synthesisers come from; only once `acquire` has lent one.
  const FluidSynthLibrary& library() const { return *fluid_; }

 private:
  std::string soundFont_;
  std::string soundFontName_;
  double gain_;
  LibraryOpener openLibrary_;
  /// Opens the library and makes the synthesisers' settings, once; false when it cannot.
  bool openFluidSynth();
  /// Deletes a synthesiser that is not the soundfont's holder, taking the shared soundfont off it first.
  void destroy(fluid_synth_t* synth);

  const FluidSynthLibrary* fluid_ = nullptr;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* holder_ = nullptr;  ///< the synthesiser that loaded the soundfont
  fluid_sfont_t* soundFontLoaded_ = nullptr;
  bool holderIdle_ = false;  ///< the holder waits for the next tune
  int alive_ = 0;
  bool failed_ = false;
};

/// A MIDI tune rendered on demand by FluidSynth's own player into 44.1 kHz stereo. Its length is
/// the file's, so the last frame comes exactly when the file ends; the synthesiser is borrowed
/// from the pool only while the tune is under way.
class MidiSource final : public PcmSource {
 public:
  /// `levelDb`: how much louder than as written the tune plays with the pool's soundfont.
  MidiSource(SynthPool& pool, std::vector<uint8_t> file, int64_t lengthFrames, double levelDb = 0);
  /// Gives the synthesiser back to the pool.
  ~MidiSource() override;

  /// Always stereo.
  int channels() const override { return 2; }
  /// The pool's rate.
  int rate() const override { return SynthPool::kRate; }
  /// Renders the next frames, starting the tune (and borrowing a synthesiser) at the first; silence without one.
  size_t read(int16_t* out, size_t frames) override;
  /// Back to the start: the tune is stopped and starts afresh at the next read; always true.
  bool rewind() override;
  /// Stops the tune and gives the synthesiser back until the next read.
  void idle() override;

 private:
  void start();

  SynthPool& pool_;
  std::vector<uint8_t> file_;
  int64_t lengthFrames_;
  float gain_;
  int64_t rendered_ = 0;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace tq
