#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace tq {

/// A game-state field by its name, for the runner's `set` and `dump`.
struct FieldRef {
  /// The field's C++ type: 16- or 32-bit integer, float, flag or text.
  enum class Type { I16, I32, F32, Bool, Str };
  std::string name;       ///< the field's name in GameState, as `set` and `dump` write it
  Type type;              ///< what `ptr` points to
  void* ptr;              ///< the field (its first element for an array)
  int count;              ///< -1 for a single value, else the array length
  double lo = 0, hi = 0;  ///< the values the game gives the field (numbers only)
};

/// Every field of the game record, in the record's order.
std::vector<FieldRef> StateFields(GameState& st);

}  // namespace tq
