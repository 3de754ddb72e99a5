#include "audio/sdl_library.h"

#include <dlfcn.h>

#include "audio/shared_library.h"

namespace tq {

const SdlLibrary* SdlLibrary::Shared() {
  static const SdlLibrary* const library = Open(kNames).release();
  return library;
}

std::unique_ptr<SdlLibrary> SdlLibrary::Open(std::span<const char* const> names) {
  for (const char* name : names) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    auto library = std::make_unique<SdlLibrary>();
    bool complete = true;
#define TQ_SDL_RESOLVE(function) complete = ResolveSymbol(handle, #function, library->function) && complete;
    TQ_SDL_FUNCTIONS(TQ_SDL_RESOLVE)
#undef TQ_SDL_RESOLVE
    if (complete) {
      SDL_version version{};
      library->SDL_GetVersion(&version);
      if (version.major == SDL_MAJOR_VERSION) {
        library->soname = name;
        return library;
      }
    }
    dlclose(handle);
  }
  return nullptr;
}

}  // namespace tq
