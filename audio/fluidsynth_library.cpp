#include "audio/fluidsynth_library.h"

#include <dlfcn.h>

#include "audio/shared_library.h"

namespace tq {

const FluidSynthLibrary* FluidSynthLibrary::Shared() {
  // Made once, by whichever thread asks first; never freed, as the library is never unloaded.
  static const FluidSynthLibrary* const library = Open(kNames).release();
  return library;
}

std::unique_ptr<FluidSynthLibrary> FluidSynthLibrary::Open(std::span<const char* const> names) {
  for (const char* name : names) {
    // Every symbol bound now: a library whose own dependencies are broken fails here, not in a
    // tune's first call.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    auto library = std::make_unique<FluidSynthLibrary>();
    bool complete = true;
#define TQ_FLUIDSYNTH_RESOLVE(function) complete = ResolveSymbol(handle, #function, library->function) && complete;
    TQ_FLUIDSYNTH_FUNCTIONS(TQ_FLUIDSYNTH_RESOLVE)
#undef TQ_FLUIDSYNTH_RESOLVE
    if (complete) {
      int major = 0, minor = 0, micro = 0;
      library->fluid_version(&major, &minor, &micro);
      if (major == FLUIDSYNTH_VERSION_MAJOR) {
        library->soname = name;
        return library;
      }
    }
    dlclose(handle);
  }
  return nullptr;
}

}  // namespace tq
