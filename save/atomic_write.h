#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tq {

/// Replaces `target` with `bytes` so that at every moment, a crash or a full disk included, the
/// file holds either its old bytes or the new ones: a temporary file in the same folder is
/// written, flushed to disk and renamed over the target, then the folder is flushed. On failure
/// the target is untouched, the temporary file removed, and `error` says what failed.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

/// Removes the temporary files that writes of `target` left behind when they were killed: files
/// of the writer's own name pattern beside it, at least `minAge` old and not locked by a writer
/// still at work (another game on the same folder). Returns how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& target, std::chrono::seconds minAge);

}  // namespace tq
