#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/layout.h"
#include "core/subsystems.h"
#include "story/dialogue.h"

namespace tq {

namespace {

// The dialogue panel: a parchment sheet over the map, the line on top, the prompt at the foot.
// Label7 spans the grown panel less a margin; its size is what the texts are written to fit.
constexpr Rgb kInk{48, 32, 16};
constexpr Rgb kEdge{96, 64, 32};
// clang-format off
constexpr ElementStyle kDialogueLayout[] = {
    {.element = "Frame5", .left = kDialogueClosedLeft, .top = kDialogueClosedTop, .width = kDialogueClosedSize, .height = kDialogueClosedSize, .back = Rgb{236, 224, 192}, .border = true, .borderColor = kEdge, .visible = false},
    {.element = "Label7", .left = kDialogueLineLeft, .top = kDialogueLineTop, .width = kDialogueLineWidth, .height = kDialogueLineHeight, .caption = "", .fontSize = kDialogueFontSize, .wordWrap = true, .align = Align::Left, .fore = kInk, .transparent = true},
    {.element = "Label8", .left = kDialogueLineLeft, .top = 2880, .width = kDialogueLineWidth, .height = 270, .caption = "Naciśnij spację aby kontynuować...", .fontSize = 8, .align = Align::Right, .fore = kEdge, .transparent = true, .visible = false},
};
// clang-format on

}  // namespace

void InstallStory(Game& game) {
  // In a conversation Space moves it on; no other key does anything.
  game.events.onKey(kDialogueKeys, [](Game& g, int keyCode) {
    if (!g.state.inDialogue) return false;
    if (keyCode == vk::kSpace) AdvanceDialogue(g);
    return true;
  });

  ApplyLayout(game.screen, game.texts, kDialogueLayout);

  game.timers.setHandler(TimerId::Timer1, DialoguePromptBlink);
  game.timers.setHandler(TimerId::Timer2, DialogueZoomTick);
  game.timers.setHandler(TimerId::Timer3, DialogueTypingTick);
}

}  // namespace tq
