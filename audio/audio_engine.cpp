#include "audio/audio_engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/audio_output.h"
#include "audio/midi_file.h"
#include "audio/midi_source.h"
#include "audio/mixer.h"
#include "audio/sound_file.h"
#include "audio/voice.h"

namespace tq {

namespace {

/// Sounds up to this long are decoded whole at "open"; longer ones stream like the music.
constexpr int64_t kWholeSoundMaxMs = 10000;
/// How often the audio thread tops up the streams and publishes positions while something plays: a
/// stream's queue holds about 0.37 s, so this leaves it never less than 0.3 s ahead. With nothing
/// playing the thread sleeps until a command comes.
constexpr auto kTick = std::chrono::milliseconds(40);

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

/// The game's media: every command is queued for the audio thread and returns at once; only
/// "open" does its reading on the caller's thread (once, while the loading bar runs), so that the
/// length is known and the media are really loaded when the start menu comes up.
class AudioEngine final : public Media {
 public:
  AudioEngine(std::unique_ptr<Mixer> mixer, std::unique_ptr<AudioOutput> output, std::string soundFont)
      : mixer_(std::move(mixer)), output_(std::move(output)), synths_(std::move(soundFont)) {
    thread_ = std::thread([this] { run(); });
  }

  ~AudioEngine() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void setFile(int element, const std::string& path) override {
    if (element >= 0 && element < kMediaCount) mirror_[element].path = path;
  }

  void send(int element, MediaCommand cmd) override {
    if (element < 0 || element >= kMediaCount) return;
    Mirror& m = mirror_[element];
    Command c{element, cmd, 0, nullptr};
    if (cmd == MediaCommand::Open) {
      int64_t length = 0;
      c.media = prepare(m.path, length);
      m.opened = c.media != nullptr;
      shared_[element].length.store(m.opened ? length : 0);
      m.predicted = 0;
    } else if (!m.opened) {
      return;  // an element whose file could not be opened ignores every command
    } else {
      m.predicted = cmd == MediaCommand::Prev ? 0 : position(element);
    }
    c.seq = ++m.sent;
    push(std::move(c));
  }

  void setVolume(int element, double gain) override {
    if (element < 0 || element >= kMediaCount) return;
    Command c{element, MediaCommand::Play, mirror_[element].sent, nullptr};
    c.volume = true;
    c.gain = static_cast<float>(std::clamp(gain, 0.0, 1.0));
    push(std::move(c));
  }

  int64_t position(int element) const override {
    if (element < 0 || element >= kMediaCount) return 0;
    const Shared& s = shared_[element];
    // Until the audio thread has carried out the last command, the position it will reach is known.
    if (s.applied.load(std::memory_order_acquire) < mirror_[element].sent) return mirror_[element].predicted;
    const int64_t at = s.position.load(std::memory_order_acquire);
    if (!s.running.load(std::memory_order_relaxed)) return at;
    // The thread publishes only every few tens of milliseconds: a playing element has moved on
    // since by the time passed (never past its end, which only the thread can see).
    const int64_t since = (SteadyNs() - s.stampNs.load(std::memory_order_relaxed)) / 1000000;
    const int64_t len = s.length.load(std::memory_order_relaxed);
    return std::min(at + std::clamp<int64_t>(since, 0, 4 * kTick.count()), std::max<int64_t>(len - 1, at));
  }

  int64_t length(int element) const override {
    if (element < 0 || element >= kMediaCount) return 0;
    return shared_[element].length.load(std::memory_order_relaxed);
  }

 private:
  /// What "open" read, handed to the audio thread to become a voice.
  struct Prepared {
    DecodedSound whole;                 ///< a short sound, or
    std::unique_ptr<PcmSource> stream;  ///< a stream (music, long sounds)
    int64_t lengthMs = 0;
    bool midi = false;
  };
  struct Command {
    int element;
    MediaCommand cmd;
    uint64_t seq;
    std::unique_ptr<Prepared> media;
    bool volume = false;  ///< a loudness change (`gain`) instead of a command
    float gain = 1.f;
  };
  /// Written by the audio thread, read by the game thread.
  struct Shared {
    std::atomic<int64_t> length{0};
    std::atomic<int64_t> position{0};
    std::atomic<int64_t> stampNs{0};   ///< when `position` was read from the voice
    std::atomic<bool> running{false};  ///< the voice was playing then
    std::atomic<uint64_t> applied{0};
  };
  /// The game thread's side of an element.
  struct Mirror {
    std::string path;
    bool opened = false;
    uint64_t sent = 0;
    int64_t predicted = 0;
  };

  void push(Command c) {
    bool wasEmpty;
    {
      std::lock_guard lock(mutex_);
      wasEmpty = queue_.empty();
      queue_.push_back(std::move(c));
    }
    if (wasEmpty) wake_.notify_one();
  }

  std::unique_ptr<Prepared> prepare(const std::string& path, int64_t& lengthMs) {
    if (path.empty()) return nullptr;
    auto p = std::make_unique<Prepared>();
    if (Lower(std::filesystem::path(path).extension().string()) == ".mid" ||
        Lower(std::filesystem::path(path).extension().string()) == ".midi") {
      // The size first: a file far beyond any tune is never read in.
      std::error_code ec;
      const auto size = std::filesystem::file_size(path, ec);
      if (ec || size > kMaxMidiFileBytes) return nullptr;
      std::ifstream in(path, std::ios::binary);
      if (!in) return nullptr;
      // One byte more than allowed, so that a file that grew since is refused too.
      std::vector<uint8_t> bytes(static_cast<size_t>(kMaxMidiFileBytes) + 1);
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      bytes.resize(static_cast<size_t>(in.gcount()));
      if (bytes.size() > kMaxMidiFileBytes) return nullptr;
      bytes.shrink_to_fit();
      const auto timing = ReadMidiTiming(bytes);
      if (!timing) return nullptr;
      const double ms = timing->lengthMs();
      const auto frames = static_cast<int64_t>(ms * SynthPool::kRate / 1000.0 + 0.5);
      if (frames <= 0) return nullptr;
      p->stream =
          std::make_unique<MidiSource>(synths_, std::move(bytes), frames, timing->levelDb(synths_.soundFontName()));
      p->lengthMs = static_cast<int64_t>(ms);
      p->midi = true;
    } else {
      int64_t frames = 0;
      p->stream = OpenSoundStream(path, p->lengthMs, &frames);
      if (!p->stream) return nullptr;
      const uint64_t samples = static_cast<uint64_t>(frames) * static_cast<uint64_t>(p->stream->channels());
      if (p->lengthMs <= kWholeSoundMaxMs && samples <= kMaxWholeSoundSamples) {
        p->whole = DecodeAll(*p->stream, kMaxWholeSoundSamples / p->stream->channels());
        p->stream.reset();
        if (p->whole.samples.empty()) return nullptr;
        p->lengthMs = static_cast<int64_t>(p->whole.samples.size() / p->whole.channels) * 1000 / p->whole.rate;
      }
    }
    lengthMs = p->lengthMs;
    return p;
  }

  // --- the audio thread

  void run() {
    std::vector<Command> batch;
    std::unique_lock lock(mutex_);
    bool playing = false;
    while (!quit_) {
      const auto due = [this] { return quit_ || !queue_.empty(); };
      if (playing)
        wake_.wait_for(lock, kTick, due);
      else
        wake_.wait(lock, due);  // nothing plays: asleep until the game sends something
      batch.swap(queue_);
      lock.unlock();
      for (Command& c : batch) apply(c);
      playing = false;
      for (int e = 0; e < kMediaCount; ++e) {
        if (!voices_[e]) continue;
        voices_[e]->update();
        shared_[e].running.store(voices_[e]->active(), std::memory_order_relaxed);
        shared_[e].stampNs.store(SteadyNs(), std::memory_order_relaxed);
        shared_[e].position.store(voices_[e]->positionMs(), std::memory_order_release);
        playing = playing || voices_[e]->active();
      }
      // The device mixes only while a voice plays; silence costs nothing.
      if (playing)
        output_->resume();
      else
        output_->pause();
      // Positions first, then the mark that they include these commands.
      for (const Command& c : batch) shared_[c.element].applied.store(c.seq, std::memory_order_release);
      batch.clear();
      // FluidSynth's library is opened and the soundfont loaded, here on this thread, when the first
      // tune starts (the start menu and the intro need neither).
      lock.lock();
    }
    queue_.clear();
    lock.unlock();
    for (auto& v : voices_) v.reset();
  }

  void apply(Command& c) {
    std::unique_ptr<Voice>& v = voices_[c.element];
    if (c.volume) {
      gains_[c.element] = c.gain;
      if (v) v->setGain(c.gain);
      return;
    }
    switch (c.cmd) {
      case MediaCommand::Open:
        v.reset();
        if (!c.media) break;
        if (c.media->stream) {
          v = std::make_unique<StreamVoice>(*mixer_, std::move(c.media->stream), c.media->lengthMs);
        } else {
          v = std::make_unique<StaticVoice>(*mixer_, c.media->whole);
        }
        v->setGain(gains_[c.element]);
        break;
      case MediaCommand::Prev:
        if (v) v->rewind();
        break;
      case MediaCommand::Play:
        if (v) v->play();
        break;
      case MediaCommand::Pause:
      case MediaCommand::Stop:
        if (v) v->halt();
        break;
    }
  }

  // Destroyed in reverse: the thread first, the voices (which borrow synthesisers), then the pool,
  // then the device's thread, then the mixer it read from.
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioOutput> output_;
  SynthPool synths_;
  std::array<Shared, kMediaCount> shared_;
  std::array<Mirror, kMediaCount> mirror_;
  std::array<std::unique_ptr<Voice>, kMediaCount> voices_;
  std::array<float, kMediaCount> gains_ = [] {
    std::array<float, kMediaCount> g;
    g.fill(1.f);
    return g;
  }();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Command> queue_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<Media> CreateAudioMedia() { return CreateAudioMedia(AudioOptions{}); }

std::unique_ptr<Media> CreateAudioMedia(const AudioOptions& options) {
  auto mixer = std::make_unique<Mixer>();
  auto output = AudioOutput::Open(options.device, *mixer);
  if (!output) return nullptr;
  return std::make_unique<AudioEngine>(std::move(mixer), std::move(output),
                                       options.soundFont.empty() ? DefaultSoundFont() : options.soundFont);
}

}  // namespace tq
