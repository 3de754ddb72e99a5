#pragma once

namespace tq {

struct Game;

/// Opens the dialogue with the character on `talkCell` (nothing happens if it has no script).
void OpenConversation(Game& game);
/// Space during a dialogue.
void AdvanceDialogue(Game& game);
/// Hides the dialogue panel and ends the conversation.
void CloseConversation(Game& game);
/// Whether a script exists for `cell` in `chapter`.
bool HasScript(int chapter, int cell);

}  // namespace tq
