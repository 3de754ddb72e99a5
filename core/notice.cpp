#include "core/notice.h"

#include "core/game.h"
#include "core/layout.h"

namespace tq {

namespace {

// clang-format off
// The box's place: above the map's top rows, clear of the combat screen (which never reaches
// above its top of 1600) and so of every letter of a fight.
constexpr ElementStyle kNoticeLayout[] = {
    {.element = "Notice", .left = 2400, .top = 120, .width = 7100, .height = 600, .fontSize = 10, .bold = true, .wordWrap = true, .align = Align::Center, .fore = Rgb{96, 24, 0}, .back = Rgb{255, 244, 200}, .border = true, .visible = false},
};
// clang-format on

}  // namespace

void ShowNotice(Game& game, const std::string& text) {
  Element* n = game.screen.find("Notice");
  game.session.notice = text;
  if (!n) return;
  n->caption = text;
  n->show();
  // A fresh notice gets its full time to be read.
  game.timers.restart(TimerId::NoticeTimer);
}

void HideNotice(Game& game) {
  if (Element* n = game.screen.find("Notice")) n->hide();
  game.session.notice.clear();
  game.timers.stop(TimerId::NoticeTimer);
}

bool NoticeShown(const Game& game) {
  const Element* n = game.screen.find("Notice");
  return n && n->visible;
}

void InstallNotice(Game& game) {
  game.screen.addExtra("Notice", nullptr, ElementKind::Label);
  ApplyLayout(game.screen, game.texts, kNoticeLayout);
  game.events.onClick("Notice", [](Game& g, int) { HideNotice(g); });
  // The next key or click sends the notice away and then does what it always does.
  game.events.onAnyInput([](Game& g) {
    if (NoticeShown(g)) HideNotice(g);
  });
  game.timers.setHandler(TimerId::NoticeTimer, HideNotice);
}

}  // namespace tq
