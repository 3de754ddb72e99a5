#include "audio/sdl_library.h"

#include "audio/shared_library.h"

namespace tq {

const SdlLibrary* SdlLibrary::Shared() {
  // Made once, by whichever thread asks first; never freed, as the library is never unloaded.
  static const SdlLibrary* const library = Open(kNames).release();
  return library;
}

std::unique_ptr<SdlLibrary> SdlLibrary::Open(std::span<const char* const> names) {
  return OpenSharedLibrary<SdlLibrary>(names, [](void* handle, SdlLibrary& library) {
    bool complete = true;
#define TQ_SDL_RESOLVE(function) complete = ResolveSymbol(handle, #function, library.function) && complete;
    TQ_SDL_FUNCTIONS(TQ_SDL_RESOLVE)
#undef TQ_SDL_RESOLVE
    if (!complete) return false;
    SDL_version version{};
    library.SDL_GetVersion(&version);
    return version.major == SDL_MAJOR_VERSION;
  });
}

}  // namespace tq
