#include "core/events.h"

#include "core/game.h"
#include "core/input_outcome.h"
#include "core/screen.h"

namespace tq {

namespace {

// The player can only reach what is on screen: a hidden element (or one on a hidden panel) takes
// no event, and a disabled one no click or change.
bool reachable(const Game& g, const std::string& name, bool needEnabled) {
  return Reach(g.screen, name, needEnabled) == InputOutcome::Done;
}

}  // namespace

bool Events::run(const std::map<std::string, Handler>& m, Game& g, const std::string& name, bool needEnabled) {
  if (!reachable(g, name, needEnabled)) return false;
  auto [base, index] = SplitElementName(name);
  auto it = m.find(base);
  if (it == m.end() || !it->second) return false;
  it->second(g, index);
  return true;
}

bool Events::key(Game& g, int keyCode) const {
  for (const auto& [rank, handler] : key_)
    if (handler(g, keyCode)) return true;
  return false;
}

void Events::input(Game& g) const {
  for (const auto& h : anyInput_) h(g);
}

void Events::filesWritten(Game& g) const {
  for (const auto& h : filesWritten_) h(g);
}

// Any press gives way to what waits for the player's next input, even one that reaches nothing.
bool Events::click(Game& g, const std::string& name) const {
  input(g);
  return run(click_, g, name, true);
}
// A disabled list still feels the pointer (it lets it through to its frame).
bool Events::mouseMove(Game& g, const std::string& name) const { return run(move_, g, name, false); }
bool Events::change(Game& g, const std::string& name) const {
  input(g);
  return run(change_, g, name, true);
}

bool Events::dragDrop(Game& g, const std::string& target, const std::string& source) const {
  input(g);
  return fireDragDrop(g, target, source);
}

bool Events::fireDragDrop(Game& g, const std::string& target, const std::string& source) const {
  if (!reachable(g, source, true) || !reachable(g, target, false)) return false;
  auto [base, index] = SplitElementName(target);
  auto it = drop_.find(base);
  if (it == drop_.end() || !it->second) return false;
  it->second(g, index, source);
  return true;
}

bool Events::wheel(Game& g, const std::string& name, int notches) const {
  auto [base, index] = SplitElementName(name);
  auto it = wheel_.find(base);
  if (it == wheel_.end() || !it->second) return false;
  it->second(g, index, notches);
  return true;
}

bool Events::hasClick(const std::string& name) const { return click_.count(SplitElementName(name).first) != 0; }

}  // namespace tq
