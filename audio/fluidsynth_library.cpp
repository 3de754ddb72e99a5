#include "audio/fluidsynth_library.h"

#include "audio/shared_library.h"

namespace tq {

const FluidSynthLibrary* FluidSynthLibrary::Shared() {
  // Made once, by whichever thread asks first; never freed, as the library is never unloaded.
  static const FluidSynthLibrary* const library = Open(kNames).release();
  return library;
}

std::unique_ptr<FluidSynthLibrary> FluidSynthLibrary::Open(std::span<const char* const> names) {
  return OpenSharedLibrary<FluidSynthLibrary>(names, [](void* handle, FluidSynthLibrary& library) {
    bool complete = true;
#define TQ_FLUIDSYNTH_RESOLVE(function) complete = ResolveSymbol(handle, #function, library.function) && complete;
    TQ_FLUIDSYNTH_FUNCTIONS(TQ_FLUIDSYNTH_RESOLVE)
#undef TQ_FLUIDSYNTH_RESOLVE
    if (!complete) return false;
    int major = 0, minor = 0, micro = 0;
    library.fluid_version(&major, &minor, &micro);
    return major == FLUIDSYNTH_VERSION_MAJOR;
  });
}

}  // namespace tq
