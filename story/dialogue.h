#pragma once

namespace tq {

struct Game;

/// Opens the dialogue with the character on `talkCell` (nothing happens if it has no script).
void OpenConversation(Game& game);
/// Space during a dialogue.
void AdvanceDialogue(Game& game);
/// Hides the dialogue panel and ends the conversation.
void CloseConversation(Game& game);
/// Ends a conversation the player will not finish (a load replaces the game): its timers too.
void AbandonConversation(Game& game);
/// Whether a script exists for `cell` in `chapter`.
bool HasScript(int chapter, int cell);

/// Runs the current `dialogueStep` of the script of (chapter, `talkCell`), then the common tail:
/// clear `Label7` and, while the conversation is still open, step on and start typing.
void RunScriptStep(Game& game);
/// Timer2: grows the dialogue panel about its centre until it reaches its full size.
void DialogueZoomTick(Game& game);
/// Timer3: types the next letter of `dialogueLine` into `Label7`.
void DialogueTypingTick(Game& game);
/// Timer1: blinks the Space prompt `Label8` while a line is fully shown.
void DialoguePromptBlink(Game& game);

/// Geometry of the dialogue panel: closed (at every opening) and grown (after the zoom).
constexpr int kDialogueClosedLeft = 5880, kDialogueClosedTop = 3600, kDialogueClosedSize = 50;
constexpr int kDialogueOpenLeft = 3580, kDialogueOpenTop = 1990, kDialogueOpenWidth = 4650, kDialogueOpenHeight = 3270;
/// Where the line is written inside the grown panel, and its type size in points: every line of
/// the scripts wraps inside this box.
constexpr int kDialogueLineLeft = 180, kDialogueLineTop = 150, kDialogueLineWidth = 4290, kDialogueLineHeight = 2700;
constexpr int kDialogueFontSize = 11;

}  // namespace tq
