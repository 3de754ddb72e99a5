#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <span>
#include <string>

namespace tq {

/// Every SDL2 function the sound output calls; opening the library resolves each of them.
#define TQ_SDL_FUNCTIONS(X)    \
  X(SDL_GetVersion)            \
  X(SDL_SetHint)               \
  X(SDL_InitSubSystem)         \
  X(SDL_QuitSubSystem)         \
  X(SDL_GetCurrentAudioDriver) \
  X(SDL_OpenAudioDevice)       \
  X(SDL_PauseAudioDevice)      \
  X(SDL_GetAudioDeviceStatus)  \
  X(SDL_CloseAudioDevice)

/// SDL2, opened at run time when the game first plays a sound through the desktop's sound server,
/// as FluidSynth is: it brings the servers' clients, Wayland's and X's libraries along, which a
/// game that has played nothing (or plays into the null output) does without. Each member points
/// to the library's function of the same name, typed from <SDL2/SDL.h>.
struct SdlLibrary {
  /// The sonames tried, in order: the runtime library, then the development link.
  static constexpr const char* kNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};

  /// The library, opened by the first call (on the output's thread); nullptr when it is missing
  /// or incomplete, and then for good. Never unloaded.
  static const SdlLibrary* Shared();
  /// Opens the first of `names` that loads, has every function and is SDL 2; nullptr when none is.
  static std::unique_ptr<SdlLibrary> Open(std::span<const char* const> names);

#define TQ_SDL_POINTER(name) decltype(&::name) name = nullptr;
  /// One pointer per function of the table, named as SDL's function.
  TQ_SDL_FUNCTIONS(TQ_SDL_POINTER)
#undef TQ_SDL_POINTER

  std::string soname;  ///< the name it was opened under ("libSDL2-2.0.so.0")
};

}  // namespace tq
