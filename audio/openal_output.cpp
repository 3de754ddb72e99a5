#include "audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <cstdlib>

namespace tq {

namespace {

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL reaches ALSA, which reports a missing sound card on stderr; the game says nothing about
/// a missing device, so both libraries are told to keep quiet.
void SilenceLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // a value the user set wins
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Kept loaded on purpose: OpenAL loads the same library and the handler must outlive it.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL))
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(QuietAlsa);
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(const std::string& device) {
  SilenceLibraries();
  ALCdevice* d = alcOpenDevice(device.empty() ? nullptr : device.c_str());
  if (!d) return nullptr;
  // No effect sends: the game uses no reverb or other effect, and every voice OpenAL Soft sets up
  // ahead (256 of them) would carry the state of two sends.
  const ALCint attrs[] = {ALC_FREQUENCY, 44100, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* c = alcCreateContext(d, attrs);
  if (!c) {
    alcCloseDevice(d);
    return nullptr;
  }
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(d, c));
}

OpenAlOutput::~OpenAlOutput() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

namespace {
PFNALCSETTHREADCONTEXTPROC ThreadContextSetter() {
  if (!alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context")) return nullptr;
  return reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(alcGetProcAddress(nullptr, "alcSetThreadContext"));
}
}  // namespace

void OpenAlOutput::makeCurrent() {
  if (auto setThread = ThreadContextSetter(); setThread && setThread(context_)) return;
  alcMakeContextCurrent(context_);
}

void OpenAlOutput::leaveThread() {
  if (auto setThread = ThreadContextSetter()) setThread(nullptr);
}

void OpenAlOutput::pause() {
  if (paused_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
  auto pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
  if (!pauseDevice) return;
  pauseDevice(device_);
  paused_ = true;
}

void OpenAlOutput::resume() {
  if (!paused_) return;
  auto resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
  if (resumeDevice) resumeDevice(device_);
  paused_ = false;
}

std::string OpenAlOutput::deviceName() const {
  const ALCchar* n = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  return n ? n : "";
}

}  // namespace tq
