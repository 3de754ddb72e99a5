#pragma once

#include <dlfcn.h>

#include <memory>
#include <span>

namespace tq {

/// Points `function` at the symbol `name` of a library opened with dlopen; false when it lacks it.
template <class Function>
bool ResolveSymbol(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

/// Opens the first of `names` that loads and that `accept(handle, table)` fills (every function
/// resolved, the version one this header was written for); nullptr when none does. Every symbol is
/// bound at once, so a library whose own dependencies are broken fails here, not at its first call.
/// A library opened stays loaded for the rest of the process.
template <class Library, class Accept>
std::unique_ptr<Library> OpenSharedLibrary(std::span<const char* const> names, Accept accept) {
  for (const char* name : names) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    auto library = std::make_unique<Library>();
    if (accept(handle, *library)) {
      library->soname = name;
      return library;
    }
    dlclose(handle);
  }
  return nullptr;
}

}  // namespace tq
