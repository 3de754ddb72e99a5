#include "audio/sdl_device.h"

#include "audio/mixer.h"
#include "audio/sdl_library.h"

namespace tq {

SdlDevice::SdlDevice(Mixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

SdlDevice::~SdlDevice() { close(true); }

std::string SdlDevice::name() const {
  const std::string device = name_.empty() ? "default" : name_;
  return driver_.empty() ? "sdl:" + device : "sdl:" + driver_ + ":" + device;
}

bool SdlDevice::open() {
  if (tryOpen()) return true;
  // A server that restarted since SDL was started is only found by starting SDL again.
  if (fresh_) return false;
  stopSdl();
  return tryOpen();
}

bool SdlDevice::tryOpen() {
  fresh_ = !sdlStarted_;
  if (!sdl_) sdl_ = SdlLibrary::Shared();
  if (!sdl_) return false;
  if (!sdlStarted_) {
    // The window and the game handle SIGINT and SIGTERM themselves.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tapquest RPG");
    sdl_->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // PipeWire's own protocol before its pulse server: it follows a small period with a small
    // graph cycle (a cue at the sink in about 9 ms, against 24 through the pulse server). The
    // player's SDL_AUDIODRIVER still wins over this.
    sdl_->SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,alsa,jack,sndio,dsp");
    if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdlStarted_ = true;
    const char* driver = sdl_->SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(driver_ == "pipewire" ? kPipeWirePeriod : kPeriod);
  want.callback = &SdlDevice::Pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: where the server differs, SDL converts.
  id_ = sdl_->SDL_OpenAudioDevice(name_.empty() ? nullptr : name_.c_str(), 0, &want, &have, 0);
  if (id_ == 0) return false;
  sdl_->SDL_PauseAudioDevice(id_, 0);
  return true;
}

void SdlDevice::close(bool failed) {
  if (id_ != 0) sdl_->SDL_CloseAudioDevice(id_);
  id_ = 0;
  if (failed) stopSdl();
}

bool SdlDevice::lost() { return id_ != 0 && sdl_->SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

void SdlDevice::stopSdl() {
  if (!sdlStarted_) return;
  sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlStarted_ = false;
}

void SdlDevice::Pull(void* self, uint8_t* out, int bytes) {
  auto* device = static_cast<SdlDevice*>(self);
  const auto frames = static_cast<size_t>(bytes) / 4;
  device->mixer_.mix(reinterpret_cast<int16_t*>(out), frames);
  device->taken_.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace tq
