#include "core/notice.h"

#include "core/game.h"

namespace tq {

void ShowNotice(Game& game, const std::string& text) {
  Element* n = game.screen.find("Notice");
  game.session.notice = text;
  if (!n) return;
  n->caption = text;
  n->show();
}

void HideNotice(Game& game) {
  if (Element* n = game.screen.find("Notice")) n->hide();
  game.session.notice.clear();
}

void InstallNotice(Game& game) {
  Element& n = game.screen.addExtra("Notice", nullptr, ElementKind::Label);
  n.move(2400, 120, 7100, 600);
  n.back = {255, 244, 200};
  n.fore = {96, 24, 0};
  n.border = true;
  n.bold = true;
  n.fontSize = 10;
  n.align = Align::Center;
  n.wordWrap = true;
  n.visible = false;
  game.events.onClick("Notice", [](Game& g, int) { HideNotice(g); });
}

}  // namespace tq
