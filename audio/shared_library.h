#pragma once

#include <dlfcn.h>

namespace tq {

/// Points `function` at the symbol `name` of a library opened with dlopen; false when it lacks it.
template <class Function>
bool ResolveSymbol(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace tq
