// Temporary bodies until the story subsystem lands; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "story/dialogue.h"

namespace tq {
void InstallStory(Game&) {}
void OpenConversation(Game&) {}
void AdvanceDialogue(Game&) {}
void CloseConversation(Game&) {}
bool HasScript(int, int) { return false; }
}  // namespace tq
