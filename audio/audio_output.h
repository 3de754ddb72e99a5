#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tq {

class Mixer;

/// Where the mixed sound goes, a period at a time, from the output's own thread.
class Sink {
 public:
  virtual ~Sink() = default;
  /// Frames a write takes: about 12 ms.
  virtual size_t period() const = 0;
  /// Gets ready to play after a stop (or at first).
  virtual void start() = 0;
  /// Plays one period of 16-bit stereo frames; waits as a sound card does until it can take it.
  virtual void write(const int16_t* frames, size_t count) = 0;
  /// Lets what was written play out, then stops until the next start.
  virtual void stop() = 0;
  virtual std::string name() const = 0;
};

/// The sound card, fed by a thread of its own from the mixer. Made paused: while paused the thread
/// waits without a timeout and the card is stopped, so a silent game costs nothing.
class AudioOutput {
 public:
  /// The output the environment names in TAPQUEST_AUDIO_OUTPUT: "null" (mixed in real time into
  /// nothing, as a card would take it: tests and measurements), "wave:FILE" (the same, into a WAV
  /// file of 16-bit stereo at 44.1 kHz), or else the ALSA device `device` ("default" when empty).
  /// nullptr when it cannot be opened: the game then runs silently.
  static std::unique_ptr<AudioOutput> Open(const std::string& device, Mixer& mixer);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void pause();
  void resume();
  std::string deviceName() const { return sink_->name(); }

 private:
  AudioOutput(std::unique_ptr<Sink> sink, Mixer& mixer);
  void run();

  std::unique_ptr<Sink> sink_;
  Mixer& mixer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool paused_ = true;  ///< asked for by the audio thread
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace tq
