// Any bytes as a save file: the reader must refuse or accept them without a fault, an accepted
// file must write back into one that reads the same, and loading it must keep every index in range.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "save/load_game.h"
#include "save/save_file.h"

namespace {

tq::Game& game() {
  static tq::LoggingMedia media;
  static tq::Game* g = [] {
    auto* made = new tq::Game(media, tq::GameFiles::standard(std::filesystem::temp_directory_path()));
    tq::StartUp(*made, 1);
    return made;
  }();
  return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto save = tq::ParseSave(bytes);
  if (!save) return 0;

  const auto again = tq::ParseSave(tq::FormatSave(*save));
  if (!again || !(*again == *save)) __builtin_trap();

  tq::Game& g = game();
  tq::ApplySave(g, *save);
  if (g.state.playerCell < 0 || g.state.playerCell >= tq::kMapCells) __builtin_trap();
  if (!(tq::CaptureSave(g.state).tileCode == save->tileCode)) __builtin_trap();
  return 0;
}
