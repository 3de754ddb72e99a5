#include "core/typing_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game.h"
#include "core/text_layout.h"

namespace tq {

namespace {

// The summary's room at the foot of each panel: two small lines.
constexpr int kTypingHeight = 480;

// A decimal number the Polish way: "3,2".
std::string decimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

void NoteFightKey(Game& game, bool right) {
  FightTyping& t = game.session.typing;
  const int64_t now = game.timers.now();
  if (t.firstKeyAt < 0) t.firstKeyAt = now;
  t.lastKeyAt = now;
  ++t.keys;
  if (right) ++t.right;
}

std::string TypingSummary(const FightTyping& t) {
  if (t.keys == 0) return "Ani jednego klawisza w tej walce.";
  const int accuracy = static_cast<int>(std::lround(100.0 * t.right / t.keys));
  // Speed is measured from the first key to the last: n keys span n - 1 gaps.
  const double seconds = (t.lastKeyAt - t.firstKeyAt) / 1000.0;
  if (t.keys < 2 || seconds <= 0) return "Celność: " + std::to_string(accuracy) + "%";
  const double perSecond = (t.keys - 1) / seconds;
  const long wpm = std::lround(perSecond * 60 / 5);
  return "Tempo: " + decimal(perSecond) + " znaku/s (" + std::to_string(wpm) +
         " sł./min), celność: " + std::to_string(accuracy) + "%";
}

void ShowFightTyping(Game& game, const std::string& lesson, bool growToFit) {
  const std::string line = TypingSummary(game.session.typing) + (lesson.empty() ? "" : "\n" + lesson);
  Screen& s = game.screen;
  for (auto [name, panel] : {std::pair{"TypingStats8", &s.Frame8}, std::pair{"TypingStats15", &s.Frame15}}) {
    Element* e = s.find(name);
    if (!e) continue;
    e->caption = line;
    // The panel grows downwards with its last line, and is back to its usual size for a fight
    // whose text fits.
    const int height =
        growToFit ? std::max(kTypingHeight, WrappedTextHeight(line, e->width, e->fontSize, e->bold)) : kTypingHeight;
    panel->height += height - e->height;
    e->height = height;
  }
  game.session.typing = FightTyping{};
}

void InstallTypingStats(Game& game) {
  Screen& s = game.screen;
  // Room for two more small lines at the foot of each panel: the speed, and what the fight taught.
  s.Frame8.height += kTypingHeight;
  s.Frame15.height += kTypingHeight;
  struct Place {
    const char* name;
    Element* panel;
    Rgb fore;
  } places[] = {{"TypingStats8", &s.Frame8, {96, 62, 34}}, {"TypingStats15", &s.Frame15, {230, 190, 170}}};
  for (const Place& p : places) {
    Element& e = s.addExtra(p.name, p.panel, ElementKind::Label);
    e.move(120, p.panel->height - 570, p.panel->width - 240, kTypingHeight);
    e.wordWrap = true;
    e.back = p.panel->back;
    e.fore = p.fore;
    e.fontSize = 8;
    e.align = Align::Center;
  }
}

}  // namespace tq
