#include "audio/audio_output.h"

#include <sndfile.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "audio/mixer.h"
#include "audio/sdl_device.h"

namespace tq {

namespace {

using Clock = std::chrono::steady_clock;

/// Frames mixed at a time while pacing: 11.6 ms at 44.1 kHz.
constexpr size_t kPacedPeriod = 512;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

/// A WAV file of what was played (the silences leave no gap in it); its header is brought up to
/// date at every silence and at the end, so the file can be read whenever the game is silent.
class WaveFile {
 public:
  static std::unique_ptr<WaveFile> Open(const std::string& path) {
    SF_INFO info{};
    info.samplerate = Mixer::kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return nullptr;
    return std::unique_ptr<WaveFile>(new WaveFile(f, path));
  }
  ~WaveFile() { sf_close(file_); }
  const std::string& path() const { return path_; }
  void write(const int16_t* frames, size_t count) { sf_writef_short(file_, frames, static_cast<sf_count_t>(count)); }
  void sync() { sf_write_sync(file_); }

 private:
  WaveFile(SNDFILE* f, std::string path) : file_(f), path_(std::move(path)) {
    sf_command(file_, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  }
  SNDFILE* file_;
  std::string path_;
};

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::string& device, Mixer& mixer) {
  const char* chosen = std::getenv("TAPQUEST_AUDIO_OUTPUT");
  const std::string want = chosen ? chosen : "";
  if (want == "null") return std::unique_ptr<AudioOutput>(new AudioOutput(nullptr, nullptr, mixer));
  if (want.rfind("wave:", 0) == 0) {
    auto wave = WaveFile::Open(want.substr(5));
    if (!wave) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(nullptr, std::move(wave), mixer));
  }
  return std::unique_ptr<AudioOutput>(new AudioOutput(std::make_unique<SdlDevice>(mixer, device), nullptr, mixer));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device, std::unique_ptr<WaveFile> wave, Mixer& mixer)
    : device_(std::move(device)), wave_(std::move(wave)), mixer_(mixer), keeper_(device_.get()) {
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

std::string AudioOutput::deviceName() const {
  if (device_) return device_->name();
  return wave_ ? "wave:" + wave_->path() : "null";
}

void AudioOutput::pause() {
  {
    std::lock_guard guard(mutex_);
    if (paused_) return;
    paused_ = true;
  }
  wake_.notify_one();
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
  std::vector<int16_t> frames(kPacedPeriod * 2);
  const auto period = std::chrono::microseconds(static_cast<int64_t>(kPacedPeriod) * 1000000 / Mixer::kRate);
  bool pacing = false;
  Clock::time_point next;
  std::unique_lock lock(mutex_);
  while (!quit_) {
    const bool playing = !paused_;
    lock.unlock();
    const DeviceKeeper::Plan plan = keeper_.step(NowMs(), playing);
    if (plan.pace) {
      // No device: take the frames as a card would, a period every period's time.
      if (!pacing) next = Clock::now();
      pacing = true;
      mixer_.mix(frames.data(), kPacedPeriod);
      if (wave_) wave_->write(frames.data(), kPacedPeriod);
      next += period;
    } else if (pacing) {
      pacing = false;
      if (wave_) wave_->sync();
    }
    lock.lock();
    // Woken early by quit or by the game's wish changing; every wait is bounded by the plan.
    const auto changed = [this, playing] { return quit_ || paused_ == playing; };
    if (pacing)
      wake_.wait_until(lock, next, changed);
    else if (plan.wakeAtMs == DeviceKeeper::kNever)
      wake_.wait(lock, changed);
    else
      wake_.wait_until(lock, Clock::time_point(std::chrono::milliseconds(plan.wakeAtMs)), changed);
  }
  lock.unlock();
  keeper_.shut();
  if (wave_) wave_->sync();
}

}  // namespace tq
