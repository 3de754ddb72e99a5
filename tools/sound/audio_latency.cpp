// Measures how long a sound cue takes to reach the desktop's sound server: the game's own engine
// (through SDL, as the game plays) plays an effect at known moments while this program records the
// sink's monitor through the PulseAudio protocol (PulseAudio itself or PipeWire's pulse server).
// The cue is the moment the engine's "play" is called; the arrival is the first monitored sample
// above -40 dBFS, both on the monotonic clock. Each recorded block is stamped when the read
// returns and its samples are placed before that stamp at the monitor's rate; the time a block
// waits in the server before it is read is not taken off, so the figures err on the late side.
//
//   tapquest_audio_latency --monitor SOURCE [--cues N] [--gap MS] [--music] [--after-silence]
//
// --music plays a tune under the cues (quietly, 50 dB down, so that only the effect crosses the
// threshold while the engine streams music as in the game); --after-silence waits 3 s before each
// cue, so that every cue finds the output shut and opens it. Prints one line per cue and a summary.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_engine.h"
#include "core/media.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRate = 48000;
constexpr size_t kBlock = 48;                                                           // 1 ms of mono frames per read
const int16_t kThreshold = static_cast<int16_t>(32768 * std::pow(10.0, -40.0 / 20.0));  // -40 dBFS

double Ms(Clock::time_point t) { return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count(); }

/// The monitor, read a millisecond at a time on a thread of its own; every sample above the
/// threshold is kept with the moment it was heard.
class Monitor {
 public:
  bool open(const std::string& source) {
    pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(kBlock * 2);
    int error = 0;
    pa_ = pa_simple_new(nullptr, "tapquest-latency", PA_STREAM_RECORD, source.c_str(), "monitor", &format, nullptr,
                        &attr, &error);
    if (!pa_) std::fprintf(stderr, "cannot record %s: %s\n", source.c_str(), pa_strerror(error));
    return pa_ != nullptr;
  }
  ~Monitor() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (pa_) pa_simple_free(pa_);
  }
  void start() {
    thread_ = std::thread([this] {
      std::vector<int16_t> block(kBlock);
      while (!stop_) {
        int error = 0;
        if (pa_simple_read(pa_, block.data(), block.size() * 2, &error) < 0) break;
        const double at = Ms(Clock::now());
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < kBlock; ++i) {
          if (std::abs(static_cast<int>(block[i])) > kThreshold)
            loud_.push_back(at - static_cast<double>(kBlock - i) * 1000.0 / kRate);
        }
        if (loud_.size() > 4000000) loud_.clear();
      }
    });
  }
  /// The first loud moment at or after `fromMs`; NaN when none came.
  double firstLoudAfter(double fromMs) {
    std::lock_guard lock(mutex_);
    const auto it = std::lower_bound(loud_.begin(), loud_.end(), fromMs);
    return it == loud_.end() ? NAN : *it;
  }

 private:
  pa_simple* pa_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<double> loud_;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p / 100.0 * v.size())) - 1);
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  std::string monitor;
  int cues = 40;
  int gapMs = 400;
  bool music = false, afterSilence = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--monitor" && i + 1 < argc)
      monitor = argv[++i];
    else if (a == "--cues" && i + 1 < argc)
      cues = std::max(1, std::atoi(argv[++i]));
    else if (a == "--gap" && i + 1 < argc)
      gapMs = std::max(300, std::atoi(argv[++i]));
    else if (a == "--music")
      music = true;
    else if (a == "--after-silence")
      afterSilence = true;
    else {
      std::fprintf(stderr,
                   "usage: tapquest_audio_latency --monitor SOURCE [--cues N] [--gap MS] [--music] "
                   "[--after-silence]\n");
      return 2;
    }
  }
  if (monitor.empty()) return std::fprintf(stderr, "--monitor is needed\n"), 2;

  Monitor heard;
  if (!heard.open(monitor)) return 1;
  heard.start();
  auto media = tq::CreateAudioMedia();
  if (!media) return std::fprintf(stderr, "no audio output\n"), 1;
  const fs::path dir = fs::path(TQ_SOURCE_DATA_DIR) / "media";
  const int punch = 2, tune = 9;  // punch1.wav, ziemia1.mid
  for (int e : {punch, tune}) {
    media->setFile(e, (dir / tq::kMediaFiles[e]).string());
    media->send(e, tq::MediaCommand::Open);
  }
  if (media->length(punch) <= 0) return std::fprintf(stderr, "cannot open the effect\n"), 1;
  if (music) {
    media->setVolume(tune, 0.003);  // about -50 dB: below the threshold, still streamed and mixed
    media->send(tune, tq::MediaCommand::Play);
  }
  // Cues until one is heard promptly: the recording of a sink that was asleep starts with a backlog,
  // and the output opens at the first cue.
  for (int warm = 0; warm < 20; ++warm) {
    media->send(punch, tq::MediaCommand::Prev);
    const double cue = Ms(Clock::now());
    media->send(punch, tq::MediaCommand::Play);
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    if (heard.firstLoudAfter(cue) - cue < 100) break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(afterSilence ? 3000 : 200));

  std::vector<double> latencies;
  int missed = 0;
  for (int c = 0; c < cues; ++c) {
    media->send(punch, tq::MediaCommand::Prev);
    const double cue = Ms(Clock::now());
    media->send(punch, tq::MediaCommand::Play);
    std::this_thread::sleep_for(std::chrono::milliseconds(afterSilence ? 3000 : gapMs));
    const double arrival = heard.firstLoudAfter(cue);
    if (std::isnan(arrival) || arrival - cue > 250) {
      ++missed;
      std::printf("cue %d: not heard\n", c + 1);
    } else {
      latencies.push_back(arrival - cue);
      std::printf("cue %d: %.1f ms\n", c + 1, arrival - cue);
    }
  }
  if (latencies.empty()) return std::printf("no cue was heard\n"), 1;
  std::printf("cues=%d heard=%zu missed=%d median=%.1f p95=%.1f max=%.1f ms\n", cues, latencies.size(), missed,
              Percentile(latencies, 50), Percentile(latencies, 95), Percentile(latencies, 100));
  return missed == 0 ? 0 : 1;
}
