#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game_state.h"

namespace tq {

/// A row of `N` on/off values, saved one line each.
template <size_t N>
using Switches = std::array<bool, N>;

constexpr int16_t kInt16Max = std::numeric_limits<int16_t>::max();  ///< the largest 16-bit value
/// A new hero needs 100 experience for level 2; the threshold only grows from there.
constexpr int32_t kFirstLevelExperience = 100;
/// Reaching level L takes 50 x (L - 1) x L experience: beyond this level that no longer fits the
/// 32-bit count, so no game gets there.
constexpr int16_t kMaxSavedLevel = 6554;
static_assert(50LL * (kMaxSavedLevel - 1) * kMaxSavedLevel <= std::numeric_limits<int32_t>::max());
static_assert(50LL * kMaxSavedLevel * (kMaxSavedLevel + 1) > std::numeric_limits<int32_t>::max());

/// The values the runner's `set` takes for a saved field (the "runner range" of saved_fields.inc).
struct RunnerRange {
  bool whole = true;      ///< any value of the field's type
  double lo = 0, hi = 0;  ///< else these, both included
};
constexpr RunnerRange Whole{};  ///< any value of the field's type
/// Only `lo`..`hi`: a field that picks a cell, a table row or a picture, or divides.
constexpr RunnerRange Only(double lo, double hi) { return {false, lo, hi}; }

/// The hero's saved values (every row of saved_fields.inc), named as in GameState: what a save
/// holds beside the map, and what the bot notes when a fight begins.
struct SavedFields {
#define TQ_SAVED(field, type, fileRule, runnerRange) type field{};
#include "core/saved_fields.inc"
#undef TQ_SAVED

  friend bool operator==(const SavedFields&, const SavedFields&) = default;
};

/// Lines of a save one value of type `T` takes: one, or one per switch of a row.
template <typename T>
constexpr int kSavedLinesOf = 1;
/// A row of switches takes a line each.
template <size_t N>
constexpr int kSavedLinesOf<Switches<N>> = static_cast<int>(N);

/// The save's lines before the map: every row's.
constexpr int kSavedFieldLines = 0
#define TQ_SAVED(field, type, fileRule, runnerRange) +kSavedLinesOf<type>
#include "core/saved_fields.inc"
#undef TQ_SAVED
    ;

/// Copies the saved values out of the game record.
SavedFields CaptureSavedFields(const GameState& state);
/// Writes the saved values into the game record (nothing else: the screen is the caller's).
void RestoreSavedFields(const SavedFields& fields, GameState& state);

}  // namespace tq
