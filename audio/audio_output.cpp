#include "audio/audio_output.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "audio/mixer.h"

namespace tq {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kPeriod = 512;  // 11.6 ms at 44.1 kHz

/// Takes frames as fast as a card playing them would: a period every period's time.
class PacedSink : public Sink {
 public:
  size_t period() const override { return kPeriod; }
  void start() override { next_ = Clock::now(); }
  void write(const int16_t* frames, size_t count) override {
    keep(frames, count);
    next_ += std::chrono::microseconds(static_cast<int64_t>(count) * 1000000 / 44100);
    std::this_thread::sleep_until(next_);
  }
  void stop() override { std::this_thread::sleep_until(next_); }

 protected:
  virtual void keep(const int16_t*, size_t) {}

 private:
  Clock::time_point next_ = Clock::now();
};

class NullSink final : public PacedSink {
 public:
  std::string name() const override { return "null"; }
};

/// A WAV file of what was played (the stops leave no gap in it); its sizes are written at every
/// stop and at the end, so the file can be read whenever the game is silent.
class WaveSink final : public PacedSink {
 public:
  static std::unique_ptr<WaveSink> Open(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    auto s = std::unique_ptr<WaveSink>(new WaveSink(f, path));
    s->header();
    return s;
  }
  ~WaveSink() override {
    header();
    std::fclose(file_);
  }
  std::string name() const override { return "wave:" + path_; }
  void stop() override {
    PacedSink::stop();
    header();
  }

 private:
  WaveSink(FILE* f, std::string path) : file_(f), path_(std::move(path)) {}
  void keep(const int16_t* frames, size_t count) override {
    bytes_ += static_cast<uint32_t>(std::fwrite(frames, 4, count, file_) * 4);
  }
  void header() {
    auto u32 = [](uint8_t* p, uint32_t v) {
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    };
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
                     2,   0,   0,   0,   0, 0, 0, 0, 0,   0,   4,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
    u32(h + 4, 36 + bytes_);
    u32(h + 24, 44100);
    u32(h + 28, 44100 * 4);
    u32(h + 40, bytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fseek(file_, 0, SEEK_END);
    std::fflush(file_);
  }
  FILE* file_;
  std::string path_;
  uint32_t bytes_ = 0;
};

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

/// An ALSA device (on a desktop "default" goes through its sound server).
class AlsaSink final : public Sink {
 public:
  static std::unique_ptr<AlsaSink> Open(const std::string& device) {
    // A machine without a sound card is not the player's problem: ALSA is told to keep quiet.
    snd_lib_error_set_handler(QuietAlsa);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    // About 46 ms held by the card: a blow's sound starts within that of its key.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, 44100, 1, 46000) < 0) {
      snd_pcm_close(pcm);
      return nullptr;
    }
    snd_pcm_uframes_t buffer = 0, period = 0;
    snd_pcm_get_params(pcm, &buffer, &period);
    return std::unique_ptr<AlsaSink>(new AlsaSink(pcm, device, period > 0 ? period : kPeriod));
  }
  ~AlsaSink() override { snd_pcm_close(pcm_); }
  size_t period() const override { return period_; }
  std::string name() const override { return device_; }
  void start() override {
    if (broken_) return fallback_.start();
    if (snd_pcm_state(pcm_) != SND_PCM_STATE_PREPARED) snd_pcm_prepare(pcm_);
  }
  void write(const int16_t* frames, size_t count) override {
    while (count > 0 && !broken_) {
      const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, frames, count);
      if (n >= 0) {
        frames += 2 * n;
        count -= static_cast<size_t>(n);
      } else if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) {
        // The card is gone (unplugged, taken): the game goes on in silence at the card's pace,
        // so that every sound still ends when it should.
        broken_ = true;
        fallback_.start();
      }
    }
    if (broken_ && count > 0) fallback_.write(frames, count);
  }
  void stop() override {
    if (broken_) return fallback_.stop();
    snd_pcm_drain(pcm_);
  }

 private:
  AlsaSink(snd_pcm_t* pcm, std::string device, size_t period)
      : pcm_(pcm), device_(std::move(device)), period_(period) {}
  snd_pcm_t* pcm_;
  std::string device_;
  size_t period_;
  bool broken_ = false;
  NullSink fallback_;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::string& device, Mixer& mixer) {
  const char* chosen = std::getenv("TAPQUEST_AUDIO_OUTPUT");
  const std::string want = chosen ? chosen : "";
  std::unique_ptr<Sink> sink;
  if (want == "null")
    sink = std::make_unique<NullSink>();
  else if (want.rfind("wave:", 0) == 0)
    sink = WaveSink::Open(want.substr(5));
  else
    sink = AlsaSink::Open(device.empty() ? "default" : device);
  if (!sink) return nullptr;
  return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(sink), mixer));
}

AudioOutput::AudioOutput(std::unique_ptr<Sink> sink, Mixer& mixer) : sink_(std::move(sink)), mixer_(mixer) {
  thread_ = std::thread([this] { run(); });
}

AudioOutput::~AudioOutput() {
  {
    std::lock_guard guard(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AudioOutput::pause() {
  std::lock_guard guard(mutex_);
  paused_ = true;
}

void AudioOutput::resume() {
  {
    std::lock_guard guard(mutex_);
    if (!paused_) return;
    paused_ = false;
  }
  wake_.notify_one();
}

void AudioOutput::run() {
  std::vector<int16_t> frames(sink_->period() * 2);
  bool running = false;
  std::unique_lock lock(mutex_);
  while (true) {
    if (paused_ && running) {
      lock.unlock();
      sink_->stop();  // what is written plays out: a sound's last moments are not cut
      lock.lock();
      running = false;
    }
    wake_.wait(lock, [this] { return quit_ || !paused_; });
    if (quit_) break;
    lock.unlock();
    if (!running) {
      sink_->start();
      running = true;
    }
    mixer_.mix(frames.data(), sink_->period());
    sink_->write(frames.data(), sink_->period());
    lock.lock();
  }
  lock.unlock();
  if (running) sink_->stop();
}

}  // namespace tq
