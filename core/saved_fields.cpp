#include "core/saved_fields.h"

#include <type_traits>

namespace tq {

// A row's type is the record's: a save never narrows or widens a value.
#define TQ_SAVED(field, type, fileRule, runnerRange) \
  static_assert(std::is_same_v<decltype(GameState::field), type>, #field " differs from GameState's");
#include "core/saved_fields.inc"
#undef TQ_SAVED

SavedFields CaptureSavedFields(const GameState& st) {
  SavedFields out;
#define TQ_SAVED(field, type, fileRule, runnerRange) out.field = st.field;
#include "core/saved_fields.inc"
#undef TQ_SAVED
  return out;
}

void RestoreSavedFields(const SavedFields& in, GameState& st) {
#define TQ_SAVED(field, type, fileRule, runnerRange) st.field = in.field;
#include "core/saved_fields.inc"
#undef TQ_SAVED
}

}  // namespace tq
