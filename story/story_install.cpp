#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/subsystems.h"
#include "story/dialogue.h"

namespace tq {

namespace {
// The dialogue panel: a parchment sheet over the map, the line on top, the prompt at the foot.
// Label7 spans the grown panel less a margin; its size is what the texts are written to fit.
constexpr Rgb kParchment{236, 224, 192};
constexpr Rgb kInk{48, 32, 16};
constexpr Rgb kEdge{96, 64, 32};
}  // namespace

void InstallStory(Game& game) {
  Screen& s = game.screen;
  // In a conversation Space moves it on; no other key does anything.
  game.events.onKey(kDialogueKeys, [](Game& g, int keyCode) {
    if (!g.state.inDialogue) return false;
    if (keyCode == vk::kSpace) AdvanceDialogue(g);
    return true;
  });

  s.Frame5.move(kDialogueClosedLeft, kDialogueClosedTop, kDialogueClosedSize, kDialogueClosedSize);
  s.Frame5.back = kParchment;
  s.Frame5.border = true;
  s.Frame5.borderColor = kEdge;
  s.Frame5.hide();

  Element& line = s.Label7;
  line.move(kDialogueLineLeft, kDialogueLineTop, kDialogueLineWidth, kDialogueLineHeight);
  line.caption.clear();
  line.transparent = true;
  line.fore = kInk;
  line.fontSize = kDialogueFontSize;
  line.wordWrap = true;
  line.align = Align::Left;

  Element& prompt = s.Label8;
  prompt.move(kDialogueLineLeft, 2880, kDialogueLineWidth, 270);
  prompt.caption = "Naciśnij spację aby kontynuować...";
  prompt.transparent = true;
  prompt.fore = kEdge;
  prompt.fontSize = 8;
  prompt.align = Align::Right;
  prompt.hide();

  game.timers.setHandler(TimerId::Timer1, DialoguePromptBlink);
  game.timers.setHandler(TimerId::Timer2, DialogueZoomTick);
  game.timers.setHandler(TimerId::Timer3, DialogueTypingTick);
}

}  // namespace tq
