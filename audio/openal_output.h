#pragma once

#include <memory>
#include <string>

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace tq {

/// An OpenAL output device with its context. The engine's audio thread makes it current for itself.
class OpenAlOutput {
 public:
  /// The named device (empty = default); nullptr when there is none. Opening prints nothing: the
  /// libraries' complaints about a machine without sound are silenced.
  static std::unique_ptr<OpenAlOutput> Open(const std::string& device);
  ~OpenAlOutput();
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  /// Makes the context current for the calling thread (or the process, without the extension).
  void makeCurrent();
  /// Drops the calling thread's own current context (the audio thread, as it ends).
  static void leaveThread();
  /// Stops the device's mixing while nothing plays, so a silent game costs no CPU; `resume` starts
  /// it again. Both do nothing without the ALC_SOFT_pause_device extension.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  /// The device's name as OpenAL reports it.
  std::string deviceName() const;

 private:
  OpenAlOutput(ALCdevice* d, ALCcontext* c) : device_(d), context_(c) {}
  ALCdevice* device_;
  ALCcontext* context_;
  bool paused_ = false;
};

}  // namespace tq
