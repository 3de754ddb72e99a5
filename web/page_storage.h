#pragma once

#include <string>
#include <string_view>

namespace tq {

struct Game;
class PageGame;

/// The game folder in the browser's file system: the script mounts IndexedDB's copy there.
inline constexpr const char* kPageGameFolder = "/home/web_user/tapquest";

/// The page's started game; null before `tq_start`.
PageGame* RunningPage();

/// What the page's save-file controls need of the save and load panels, as JSON: which panel shows
/// ("save", "load" or empty), its slot list's name and place, each slot row's place (scene twips),
/// which slots have a file, the chosen slot, and where the upload control goes.
std::string SlotPanelJson(PageGame& page);

}  // namespace tq
