#pragma once

#include <fluidsynth.h>

#include <memory>
#include <span>
#include <string>

namespace tq {

/// Every FluidSynth function the engine calls. The library's table below has one pointer for each,
/// and opening the library resolves each of them, so a function used is a function checked.
#define TQ_FLUIDSYNTH_FUNCTIONS(X) \
  X(fluid_version)                 \
  X(fluid_set_log_function)        \
  X(new_fluid_settings)            \
  X(delete_fluid_settings)         \
  X(fluid_settings_setnum)         \
  X(fluid_settings_setint)         \
  X(fluid_settings_setstr)         \
  X(new_fluid_synth)               \
  X(delete_fluid_synth)            \
  X(fluid_synth_sfload)            \
  X(fluid_synth_get_sfont_by_id)   \
  X(fluid_synth_add_sfont)         \
  X(fluid_synth_remove_sfont)      \
  X(fluid_synth_program_reset)     \
  X(fluid_synth_system_reset)      \
  X(fluid_synth_set_gain)          \
  X(fluid_synth_write_s16)         \
  X(new_fluid_player)              \
  X(delete_fluid_player)           \
  X(fluid_player_add_mem)          \
  X(fluid_player_play)             \
  X(fluid_player_stop)

/// FluidSynth, opened at run time instead of linked: the library brings some thirty more shared
/// libraries into the process (SDL2, GLib's object system, the sound servers' clients, ...), which
/// a game that has played no tune yet does without. Each member points to the library's function
/// of the same name, typed from <fluidsynth.h>.
struct FluidSynthLibrary {
  /// The sonames tried, in order: the current ABI first, then the older one and the development link.
  static constexpr const char* kNames[] = {"libfluidsynth.so.3", "libfluidsynth.so.2", "libfluidsynth.so"};

  /// The library the tunes play with, opened by the first call; nullptr when it is missing or
  /// incomplete, and then for good. The first call loads FluidSynth and its libraries and runs
  /// their initialisers, which takes a while: make it on the audio thread (the synthesiser pool
  /// does, when the first tune starts), never on the game's. Later calls from any thread are cheap.
  static const FluidSynthLibrary* Shared();

  /// Opens the first of `names` that loads, has every function of the table and is of this
  /// header's major version (another has another ABI); nullptr when none is. A library opened
  /// stays loaded for the rest of the process: it sets up GLib types and the sound servers'
  /// clients, which cannot be unloaded safely.
  static std::unique_ptr<FluidSynthLibrary> Open(std::span<const char* const> names);

#define TQ_FLUIDSYNTH_POINTER(name) decltype(&::name) name = nullptr;
  /// One pointer per function of the table, named as the library's function.
  TQ_FLUIDSYNTH_FUNCTIONS(TQ_FLUIDSYNTH_POINTER)
#undef TQ_FLUIDSYNTH_POINTER

  std::string soname;  ///< the name it was opened under ("libfluidsynth.so.3")
};

}  // namespace tq
