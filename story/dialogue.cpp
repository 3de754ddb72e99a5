#include "story/dialogue.h"

#include "core/game.h"
#include "story/code_points.h"
#include "story/script_table.h"

namespace tq {

bool HasScript(int chapter, int cell) { return FindScript(chapter, cell) != nullptr; }

void OpenConversation(Game& game) {
  GameState& st = game.state;
  // A character cell without a script opens nothing: a panel with no line could never close,
  // so the hero just stays where he is and the map keys stay live.
  if (st.inDialogue || !HasScript(st.chapter, st.talkCell)) return;
  st.inDialogue = true;
  Element& panel = game.screen.Frame5;
  panel.move(kDialogueClosedLeft, kDialogueClosedTop, kDialogueClosedSize, kDialogueClosedSize);
  panel.show();
  game.screen.Label8.hide();
  game.timers.start(TimerId::Timer2);
  st.dialogueStep = 1;
  RunScriptStep(game);
}

void CloseConversation(Game& game) {
  game.screen.Frame5.hide();
  game.state.inDialogue = false;
  // A conversation closed by quick presses before the panel finished growing leaves no zoom
  // ticking behind a hidden panel.
  game.timers.stop(TimerId::Timer2);
}

void AbandonConversation(Game& game) {
  for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) game.timers.stop(id);
  game.screen.Label8.hide();
  CloseConversation(game);
}

void RunScriptStep(Game& game) {
  GameState& st = game.state;
  if (ScriptFn script = FindScript(st.chapter, st.talkCell))
    script(game);
  else
    CloseConversation(game);
  game.screen.Label7.caption.clear();
  if (st.inDialogue) {
    ++st.dialogueStep;
    game.timers.start(TimerId::Timer3);
  }
}

void AdvanceDialogue(Game& game) {
  if (!game.state.inDialogue) return;
  if (game.timers.enabled(TimerId::Timer1)) {
    game.timers.stop(TimerId::Timer1);
    game.screen.Label8.hide();
    RunScriptStep(game);
  } else {
    game.screen.Label7.caption = game.state.dialogueLine;
    game.timers.stop(TimerId::Timer3);
    game.timers.start(TimerId::Timer1);
  }
}

void DialogueZoomTick(Game& game) {
  Element& panel = game.screen.Frame5;
  panel.move(panel.left - 100, panel.top - 70, panel.width + 200, panel.height + 140);
  if (panel.width >= 4455) game.timers.stop(TimerId::Timer2);
}

void DialogueTypingTick(Game& game) {
  std::string& shown = game.screen.Label7.caption;
  const std::string& line = game.state.dialogueLine;
  // Letters, not bytes: a Polish letter is typed whole in one tick.
  size_t typed = CodePointCount(shown);
  size_t at = CodePointOffset(line, typed);
  shown.append(line, at, CodePointLength(line, at));
  if (CodePointCount(shown) >= CodePointCount(line)) {
    game.timers.stop(TimerId::Timer3);
    game.timers.start(TimerId::Timer1);
  }
}

void DialoguePromptBlink(Game& game) {
  Element& prompt = game.screen.Label8;
  prompt.visible = !prompt.visible;
}

}  // namespace tq
