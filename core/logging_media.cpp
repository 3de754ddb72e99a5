/*
 * Implements media that plays nothing. Each command sent to an element is logged as a (file name,
 * command name) pair and drives a virtual playback whose position runs with the injected clock.
 * send updates the element's opened, playing, position and startedAt fields, and position, length
 * and playing read them back. take hands out only the entries logged since its previous call. An
 * element reports a position or length other than zero only after it has been opened.
 */
#include "core/logging_media.h"

#include <algorithm>
#include <filesystem>

namespace tq {

const char* MediaCommandName(MediaCommand c) {
  switch (c) {
    case MediaCommand::Open:
      return "open";
    case MediaCommand::Prev:
      return "prev";
    case MediaCommand::Play:
      return "play";
    case MediaCommand::Pause:
      return "pause";
    case MediaCommand::Stop:
      return "stop";
  }
  return "?";
}

namespace {
// Gives the length an opened element gets when none was set. It goes by extension and is
// case-sensitive, so "x.MID" falls to 1000 ms.
int64_t defaultLength(const std::string& file) {
  auto ext = std::filesystem::path(file).extension().string();
  if (ext == ".mid") return 90000;
  if (ext == ".mp3") return 120000;
  return 1000;
}
}  // namespace

void LoggingMedia::setFile(int element, const std::string& path) {
  if (element < 0 || element >= kMediaCount) return;
  // Only the file name is kept, so "/data/walka1.mid" logs as "walka1.mid".
  elements_[element].file = std::filesystem::path(path).filename().string();
}

void LoggingMedia::send(int element, MediaCommand cmd) {
  if (element < 0 || element >= kMediaCount) return;
  Item& it = elements_[element];
  // An unbound element logs under its entry in kMediaFiles, and that name also picks its default
  // length.
  const std::string file = it.file.empty() ? kMediaFiles[element] : it.file;
  log_.emplace_back(file, MediaCommandName(cmd));
  const int64_t t = now();
  switch (cmd) {
    case MediaCommand::Open:
      it.opened = true;
      // A length of 0 or more set earlier is kept.
      if (it.length < 0) it.length = defaultLength(file);
      break;
    case MediaCommand::Prev:
      // Rewinding while playing restarts the run from 0 without pausing.
      it.position = 0;
      it.startedAt = t;
      break;
    case MediaCommand::Play:
      // A second play does not restamp startedAt, so the position keeps running.
      if (!it.playing) {
        it.playing = true;
        it.startedAt = t;
      }
      break;
    case MediaCommand::Pause:
    case MediaCommand::Stop:
      if (it.playing) {
        // The position is read while playing is still set, so the elapsed time is folded into the
        // stored position.
        it.position = position(element);
        it.playing = false;
      }
      break;
  }
}

int64_t LoggingMedia::position(int element) const {
  if (element < 0 || element >= kMediaCount) return 0;
  const Item& it = elements_[element];
  if (!it.opened) return 0;
  int64_t p = it.position + (it.playing ? now() - it.startedAt : 0);
  // With length 1000, a start at clock 0 and the clock at 1500, this reads 1000.
  return std::clamp<int64_t>(p, 0, std::max<int64_t>(it.length, 0));
}

int64_t LoggingMedia::length(int element) const {
  if (element < 0 || element >= kMediaCount) return 0;
  const Item& it = elements_[element];
  return it.opened ? std::max<int64_t>(it.length, 0) : 0;
}

bool LoggingMedia::playing(int element) const {
  if (element < 0 || element >= kMediaCount) return false;
  // An element that has reached its end counts as not playing, although its flag stays set.
  return elements_[element].playing && position(element) < length(element);
}

std::vector<std::pair<std::string, std::string>> LoggingMedia::take() {
  // taken_ counts the entries already handed out.
  std::vector<std::pair<std::string, std::string>> out(log_.begin() + static_cast<long>(taken_), log_.end());
  taken_ = log_.size();
  return out;
}

}  // namespace tq
